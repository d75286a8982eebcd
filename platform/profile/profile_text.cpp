/*
 * Looks up and edits profile text held in memory. Each public function builds a Profile, which
 * cuts the content into lines by byte offset, finds the section and, where a key is asked for,
 * searches that section's range of lines. Reading returns a view into the caller's content;
 * writing returns a new string, in which one byte range is replaced or a section is added at the
 * end. Names are compared decoded and folded, but positions stay byte offsets into the original
 * content.
 */
#include "platform/profile/profile_text.h"

#include <vector>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"

namespace {

// Offsets into the content: [begin, end) is the text and [end, next) its line end. "a\r\nb" gives
// {0, 1, 3} and {3, 4, 4}; end equals next only for a last line that has no line end.
struct Line {
    size_t begin, end, next;  // end: where its line end starts; next: the next line's begin
};

std::vector<Line> LinesOf(std::string_view content) {
    std::vector<Line> lines;
    size_t begin = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '\r' && content[i] != '\n')
            continue;
        const size_t end = i;
        // CR LF is one line end; without this skip its LF would add an empty line.
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        lines.push_back({begin, end, i + 1});
        begin = i + 1;
    }
    // Content that ends in a line end gets no empty line after it, and empty content has no lines.
    if (begin < content.size())
        lines.push_back({begin, content.size(), content.size()});
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks never trail a lead byte, so trimming bytes cuts no character.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folding follows decoding, so a trail byte such as 0x41 is not taken for "A". Only A to Z change;
// other letters must match exactly.
std::u16string Folded(std::string_view name, ProfileCharset charset) {
    std::u16string text =
        charset == ProfileCharset::Utf8 ? DecodeUtf8(Trim(name)) : DecodeCp932(Trim(name));
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
    }
    return text;
}

// The name of a header line, "[name]" with blanks around. Without "]" the line is none, but
// an ordinary line of the section before it. In code page 932 "]" is looked for character by
// character, since a trail byte can be 0x5D; UTF-8 has no such bytes.
std::optional<std::string_view> SectionName(std::string_view line, ProfileCharset charset) {
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    size_t at = 0;
    // The bytes 83 5D 5D are one two-byte character and then "]": at goes from 0 to 2 and stops
    // there, not at the 5D in the trail byte.
    while (at < line.size() && line[at] != ']')
        at += charset == ProfileCharset::Utf8 ? 1 : DecodeCp932Char(line.substr(at)).length;
    if (at >= line.size())
        return std::nullopt;
    // Anything after the "]" is ignored, so "[a] x" is a header named "a". Blanks inside the
    // brackets stay until Folded trims them.
    return line.substr(0, at);
}

// "=" never trails a lead byte, so the first "=" byte is the first "=" character.
bool SplitKeyLine(std::string_view line, std::string_view& key, size_t& valueStart) {
    // "a=b=c" gives the key "a" and valueStart 2, so a value may contain "=". valueStart counts
    // from the start of the line, not of the content.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = line.substr(0, equals);
    valueStart = equals + 1;
    return true;
}

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    // The size check keeps a lone quote from being taken as its own partner. Trimming comes before
    // this and not after, so blanks inside the quotes belong to the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Lines [first, last) of the first section of that name; first is its header.
struct Section {
    bool found = false;
    // last is excluded. In a found section it is at least first + 1, which makes last - 1 a valid
    // line for RemoveProfileSection.
    size_t first = 0, last = 0;
};

// Holds only a view, so the content must outlive it. It never changes after construction: edits
// come back as new strings, and the offsets keep describing the old content.
class Profile {
  public:
    Profile(std::string_view content, ProfileCharset charset)
        : content_(content), charset_(charset), lines_(LinesOf(content)) {}

    std::string_view Text(const Line& line) const {
        return content_.substr(line.begin, line.end - line.begin);
    }

    Section Find(std::string_view section) const {
        const std::u16string wanted = Folded(section, charset_);
        Section s;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const auto name = SectionName(Text(lines_[i]), charset_);
            if (!name)
                continue;
            // Whatever its name, the next header closes the section found, even one that repeats
            // the name. With "[a]", "x=1", "[b]" the result for "a" is first 0 and last 2.
            if (s.found) {
                s.last = i;
                return s;
            }
            if (Folded(*name, charset_) == wanted) {
                s = {true, i, lines_.size()};
            }
        }
        return s;
    }

    // The line of the first key of that name in the section, or s.last.
    size_t FindKey(const Section& s, std::string_view key, size_t& valueStart) const {
        const std::u16string wanted = Folded(key, charset_);
        std::string_view name;
        for (size_t i = s.first + 1; i < s.last; ++i) {
            if (SplitKeyLine(Text(lines_[i]), name, valueStart) && Folded(name, charset_) == wanted)
                return i;
        }
        return s.last;
    }

    // The line after which a new key of the section goes: its last key line, else its header.
    size_t LastKeyLine(const Section& s) const {
        std::string_view name;
        size_t valueStart = 0;
        for (size_t i = s.last; i-- > s.first + 1;) {
            if (SplitKeyLine(Text(lines_[i]), name, valueStart))
                return i;
        }
        return s.first;
    }

    const Line& At(size_t i) const { return lines_[i]; }

    // The content with bytes [from, to) replaced.
    std::string Spliced(size_t from, size_t to, std::string_view with) const {
        std::string out;
        out.reserve(content_.size() + with.size());
        out.append(content_.substr(0, from));
        out.append(with);
        out.append(content_.substr(to));
        return out;
    }

  private:
    std::string_view content_;
    ProfileCharset charset_;
    std::vector<Line> lines_;
};

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    line += "\r\n";
    return line;
}

}  // namespace

// The view points into content and lasts only as long as those bytes. A key with nothing after "="
// gives an empty view, unlike an absent key, which gives nullopt.
std::optional<std::string_view> FindProfileValue(std::string_view content, std::string_view section,
                                                 std::string_view key, ProfileCharset charset) {
    const Profile profile(content, charset);
    const Section s = profile.Find(section);
    if (!s.found)
        return std::nullopt;
    size_t valueStart = 0;
    const size_t at = profile.FindKey(s, key, valueStart);
    if (at == s.last)
        return std::nullopt;
    return Unquoted(profile.Text(profile.At(at)).substr(valueStart));
}

std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value, ProfileCharset charset) {
    const Profile profile(content, charset);
    const Section s = profile.Find(section);
    if (!s.found) {
        std::string out(content);
        // An unterminated last line is closed first, or the new header would run on from its text.
        if (!out.empty() && out.back() != '\r' && out.back() != '\n')
            out += "\r\n";
        out += '[';
        out += section;
        out += "]\r\n";
        out += KeyLine(key, value);
        return out;
    }
    size_t valueStart = 0;
    const size_t at = profile.FindKey(s, key, valueStart);
    if (at != s.last) {
        const Line& line = profile.At(at);
        // All after "=" goes, old blanks and quotes included: "Key = old" set to "new" becomes
        // "Key =new". The line end lies outside the range and stays.
        return profile.Spliced(line.begin + valueStart, line.end, value);
    }
    const Line& after = profile.At(profile.LastKeyLine(s));
    // Only an unterminated last line has next equal to end. "[a]" without a line end thus becomes
    // "[a]", CR LF, then the new key line.
    const std::string lineEnd = after.next == after.end ? "\r\n" : "";
    return profile.Spliced(after.next, after.next, lineEnd + KeyLine(key, value));
}

std::string RemoveProfileKey(std::string_view content, std::string_view section,
                             std::string_view key, ProfileCharset charset) {
    const Profile profile(content, charset);
    const Section s = profile.Find(section);
    if (!s.found)
        return std::string(content);
    size_t valueStart = 0;
    const size_t at = profile.FindKey(s, key, valueStart);
    if (at == s.last)
        return std::string(content);
    // The range runs to next, so the line end goes too and no empty line is left. A later
    // duplicate of the key stays and becomes the one found.
    return profile.Spliced(profile.At(at).begin, profile.At(at).next, "");
}

std::string RemoveProfileSection(std::string_view content, std::string_view section,
                                 ProfileCharset charset) {
    const Profile profile(content, charset);
    const Section s = profile.Find(section);
    if (!s.found)
        return std::string(content);
    return profile.Spliced(profile.At(s.first).begin, profile.At(s.last - 1).next, "");
}
