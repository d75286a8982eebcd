/*
 * Checks the INI functions byte for byte, from parsing rules to file encodings and failed writes.
 * Most tests put exact bytes on disk, call the function with code page 932 strings, and compare
 * either the value read or the whole file afterwards. Tables drive the bulk of it: their rows
 * share one path, but each row rewrites or unlinks that file first, so rows do not depend on each
 * other. The failure tests use a fixture that starts from a known file and compares it again after
 * the refused call.
 */
#include "platform/profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "temp_folder.h"

namespace {

// Text as the program hands it to the profile functions: code page 932.
std::string A(std::u16string_view text) {
    return EncodeCp932(text);
}

// Tells a missing key from an empty value by passing a default that no test file contains: "k="
// gives an empty string, while a line "k" without "=" gives nothing.
std::optional<std::string> Read(const std::string& path, const std::string& section,
                                const std::string& key) {
    char buffer[256];
    const uint32_t n =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "<none>", buffer, 256, path.c_str());
    // The returned count leaves out the terminating NUL, so it must equal the length of the C
    // string. This holds for values of up to 255 bytes, the room in the buffer.
    EXPECT_EQ(n, std::strlen(buffer));
    if (std::string(buffer) == "<none>")
        return std::nullopt;
    return buffer;
}

TEST(GetPrivateProfileString, Reading) {
    // Blanks around section, key and value are dropped first, then one matching pair of quotes. So
    // k= " v " gives a v with a blank on both sides, "a"b" gives a"b, and a lone quote or a mixed
    // pair stays as written.
    const struct {
        std::string content, section, key;
        std::optional<std::string> value;
    } cases[] = {
        {"[s]\r\nk=v\r\n", "s", "k", "v"},
        {"[Sec]\r\nKey=v\r\n", "sEC", "kEY", "v"},
        {A(u"[設定]\r\nあにめ=1\r\n最前面=0\r\n"), A(u"設定"), A(u"最前面"), "0"},
        {A(u"[位置情報]\r\nFrmHeight=2760\r\n"), A(u"位置情報"), "frmheight", "2760"},
        // A trail byte is no letter: ア is 0x83 0x41, ヂ is 0x83 0x61.
        {A(u"[s]\r\nア=1\r\n"), "s", A(u"ヂ"), std::nullopt},
        {A(u"[ア]\r\nk=1\r\n"), A(u"ヂ"), "k", std::nullopt},
        {A(u"[ア]\r\nk=1\r\n"), A(u"ア"), "k", "1"},
        // ゾ is 0x83 0x5D, and 0x5D is "]"; ソ ends with 0x5C, a backslash.
        {A(u"[ゾ]\r\nk=1\r\n[ソ]\r\nk=2\r\n"), A(u"ゾ"), "k", "1"},
        {A(u"[ゾ]\r\nk=1\r\n[ソ]\r\nk=2\r\n"), A(u"ソ"), "k", "2"},
        {"  [ s ]  \r\n  k  =  v  \r\n", "s", "k", "v"},
        {"\t[\ts\t]\t\r\n\tk\t=\tv w\t\r\n", "s", "k", "v w"},
        {"[s]\r\nk=\"v\"\r\n", "s", "k", "v"},
        {"[s]\r\nk='v'\r\n", "s", "k", "v"},
        {"[s]\r\nk= \" v \" \r\n", "s", "k", " v "},
        {"[s]\r\nk=\"v'\r\n", "s", "k", "\"v'"},
        {"[s]\r\nk=\"\r\n", "s", "k", "\""},
        {"[s]\r\nk=\"\"\r\n", "s", "k", ""},
        {"[s]\r\nk=\"a\"b\"\r\n", "s", "k", "a\"b"},
        {"[s]\r\nk=1 ; x\r\n", "s", "k", "1 ; x"},  // no inline comments
        {"[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        {"[s]\r\nk=\r\n", "s", "k", ""},
        {"[s]\r\nk\r\n", "s", "k", std::nullopt},  // no "=", no key
        {"[s]\r\n; note\r\nk=v\r\n", "s", "k", "v"},
        {"[s]\r\nk=1\r\nk=2\r\n", "s", "k", "1"},                // the first key wins
        {"[s]\r\na=1\r\n[S]\r\na=2\r\nb=3\r\n", "s", "a", "1"},  // the first section wins
        {"[s]\r\na=1\r\n[S]\r\na=2\r\nb=3\r\n", "s", "b", std::nullopt},
        {"k=0\r\n[s]\r\nk=1\r\n", "s", "k", "1"},  // lines before the first section
        {"k=0\r\n", "s", "k", std::nullopt},
        {"k=0\r\n", "", "k", std::nullopt},
        {"[a]\r\nk=1\r\n[b]\r\n", "b", "k", std::nullopt},
        {"[s]\nk=v", "s", "k", "v"},  // line ends of every kind, and none at the end
        {"[s]\rk=v\r", "s", "k", "v"},
        {"[s]\r\nk=v", "s", "k", "v"},
        {"[a]\rx=1\n[s]\r\nk=v\n", "s", "k", "v"},
        // A line without "]" is no header but a line of the section before it.
        {"[s\r\nk=v\r\n", "s", "k", std::nullopt},
        {"[a]\r\n[s\r\nk=v\r\n", "a", "k", "v"},
        {"[a]\r\n[s=1\r\n", "a", "[s", "1"},
        {A(u"[設定\r\nあにめ=0\r\n"), A(u"設定"), A(u"あにめ"), std::nullopt},
        {A(u"[ゾ\r\nk=1\r\n"), A(u"ゾ"), "k", std::nullopt},  // its trail byte is no "]"
        {"[s] tail\r\nk=v\r\n", "s", "k", "v"},
        {"", "s", "k", std::nullopt},
        {"\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "v"},  // the UTF-8 mark is no part of the text
    };
    TempFolder dir;
    // The file name is in code page 932 as well, beginning with 0x82 0xE8 for り. That is not valid
    // UTF-8, so the lookup has to cope with names that are plain bytes.
    const std::string path = dir / A(u"りゅっく.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.content) + " " + c.section + " " + c.key);
        PutFile(path, c.content);
        EXPECT_EQ(Read(path, c.section, c.key), c.value);
    }
}

TEST(GetPrivateProfileString, BufferAndDefault) {
    TempFolder dir;
    const std::string path = dir / "p.ini";
    const std::string v60(60, 'x');
    PutFile(path, "[s]\r\nv49=" + v60.substr(0, 49) + "\r\nv50=" + v60.substr(0, 50) +
                      "\r\nv60=" + v60 + "\r\nkana=" + A(u"ああ") + "\r\nempty=\r\n");
    // The size counts the NUL, so at most size - 1 bytes are copied. With size 50, v49 fits
    // exactly, while v50 and v60 are both cut to 49 and return the same count; a caller cannot
    // tell a full fit from a cut by it. For kana, ああ is 82 A0 82 A0 and size 4 leaves 82 A0 82,
    // half of the second character.
    const struct {
        const char* key;
        const char* defaultValue;
        uint32_t size;
        uint32_t copied;
        std::string buffer;  // up to the NUL
    } cases[] = {
        {"v49", nullptr, 50, 49, v60.substr(0, 49)},
        {"v50", nullptr, 50, 49, v60.substr(0, 49)},
        {"v60", nullptr, 50, 49, v60.substr(0, 49)},
        {"v49", nullptr, 1, 0, ""},
        {"kana", nullptr, 4, 3, A(u"あ") + "\x82"},  // bytes are cut, as Windows does
        {"empty", "d", 50, 0, ""},                   // an empty value is a value
        {"missing", nullptr, 50, 0, ""},
        {"missing", "dflt", 50, 4, "dflt"},
        {"missing", "dflt", 3, 2, "df"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Ten bytes longer than the largest size in the table, so the byte at index size exists
        // and still has to be a space after the call.
        std::string buffer(60, ' ');  // as the program prepares it
        EXPECT_EQ(GetPrivateProfileStringA("s", c.key, c.defaultValue, buffer.data(), c.size,
                                           path.c_str()),
                  c.copied);
        EXPECT_EQ(buffer[c.copied], '\0');
        EXPECT_EQ(buffer.substr(0, c.copied), c.buffer);
        EXPECT_EQ(buffer[c.size], ' ');  // nothing beyond the size is touched
    }
    // With size 0 there is no room even for the NUL, so nothing may be written.
    char untouched = 'u';
    EXPECT_EQ(GetPrivateProfileStringA("s", "v49", "d", &untouched, 0, path.c_str()), 0u);
    EXPECT_EQ(untouched, 'u');
    char buffer[8] = "xxxxxxx";
    // A null section or key gives an empty string and a count of 0, not the default "d", although
    // v49 exists in the file.
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, "v49", "d", buffer, 8, path.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetPrivateProfileStringA("s", nullptr, "d", buffer, 8, path.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST(GetPrivateProfileString, WhatIsNoFileGivesTheDefault) {
    TempFolder dir;
    mkfifo((dir / "fifo").c_str(), 0644);
    mkdir((dir / "folder").c_str(), 0755);
    // Opening a fifo without a writer normally blocks, and /dev/zero never ends. The test finishes
    // only if such paths are turned down before a read to the end of the file.
    for (const std::string& path :
         {dir / "missing", dir / "fifo", dir / "folder", std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        char buffer[8];
        EXPECT_EQ(GetPrivateProfileStringA("s", "k", "d", buffer, 8, path.c_str()), 1u);
        EXPECT_STREQ(buffer, "d");
    }
}

// One write and the file around it. A null key or value asks for a removal, and an empty "after"
// means that no file may exist when the call is done.
struct WriteCase {
    std::optional<std::string> before;  // nothing: no file
    const char* section;
    // These are bare pointers, so rows need string literals. A pointer taken from an A(...)
    // temporary would dangle once the table is built; the row for ヂ spells out its two bytes
    // instead.
    const char* key;
    const char* value;
    std::optional<std::string> after;
};

void CheckWrites(const WriteCase* begin, const WriteCase* end) {
    TempFolder dir;
    const std::string path = dir / "p.ini";
    for (const WriteCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::PrintToString(c->before.value_or("<no file>")));
        // Removes what the row before left, so that a row without a "before" really starts with no
        // file.
        unlink(path.c_str());
        if (c->before)
            PutFile(path, *c->before);
        // Nonzero is expected of every row, including those that remove a key, section or file
        // that is not there: having nothing to remove counts as success.
        EXPECT_NE(WritePrivateProfileStringA(c->section, c->key, c->value, path.c_str()), 0);
        if (c->after)
            EXPECT_EQ(FileBytes(path), *c->after);
        else
            EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(dir.Count(), c->after ? 1u : 0u);  // no temporary file is left
    }
}

TEST(WritePrivateProfileString, Writing) {
    // Replacing a value keeps the line through "=" and drops the rest up to the line end, so " x =
    // 1 " becomes " x =2". Removing a section takes all lines from its header to the next header,
    // comments and blank lines included. Where text is added after a last line without a line end,
    // CR LF is put in first: "[a]" becomes "[a]", CR LF, "k=v", CR LF.
    const WriteCase cases[] = {
        {std::nullopt, "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"", "s", "k", "v", "[s]\r\nk=v\r\n"},
        // An existing key keeps its place, its spelling and what stands before "=".
        {"[S]\r\nKEY=old\r\nz=1\r\n", "s", "key", "new", "[S]\r\nKEY=new\r\nz=1\r\n"},
        {"[s]\r\n x = 1 \r\n", "s", "x", "2", "[s]\r\n x =2\r\n"},
        {"[s]\r\nk=\"1\"\r\n", "s", "k", "2", "[s]\r\nk=2\r\n"},
        {"[s]\r\nk=1\r\nk=1\r\n", "s", "k", "2", "[s]\r\nk=2\r\nk=1\r\n"},
        // A new key goes after the last key line of its section.
        {"[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "k", "v",
         "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
        {"[a]\r\nx=1\r\n; note\r\nnot a key\r\n[b]\r\n", "a", "k", "v",
         "[a]\r\nx=1\r\nk=v\r\n; note\r\nnot a key\r\n[b]\r\n"},
        {"[a]\r\n; note\r\n[b]\r\n", "a", "k", "v", "[a]\r\nk=v\r\n; note\r\n[b]\r\n"},
        {"[a]", "a", "k", "v", "[a]\r\nk=v\r\n"},
        {"[a]\r\nx=1", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
        // A new section goes at the end, after a line end.
        {"[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"[a]\r\nx=1\r\n\r\n", "b", "k", "v", "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
        {"[a]\r\nx=1", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"k=0\r\n", "s", "k", "1", "k=0\r\n[s]\r\nk=1\r\n"},
        // Untouched lines keep their line ends; new lines end with CR LF.
        {"[a]\nx=1\n", "a", "x", "2", "[a]\nx=2\n"},
        {"[a]\nx=1\n", "a", "k", "v", "[a]\nx=1\nk=v\r\n"},
        {"[a]\rx=1\r[b]\ry=2", "b", "y", "3", "[a]\rx=1\r[b]\ry=3"},
        {"; head\r\n[a]\r\ngarbage\r\n\tx=1\r\n", "a", "x", "2",
         "; head\r\n[a]\r\ngarbage\r\n\tx=2\r\n"},
        // A line without "]" is no header: a line of the section before it.
        {"[a]\r\n[b\r\nk=1\r\n", "a", "n", "v", "[a]\r\n[b\r\nk=1\r\nn=v\r\n"},
        {"[a]\r\n[b\r\nk=1\r\n", "b", "k", "2", "[a]\r\n[b\r\nk=1\r\n[b]\r\nk=2\r\n"},
        {"[a]\r\n[b\r\nk=1\r\n", "a", "k", nullptr, "[a]\r\n[b\r\n"},
        // A trail byte is no letter: ア (0x83 0x41) and ヂ (0x83 0x61) are two keys.
        {A(u"[s]\r\nア=1\r\n"), "s", "\x83\x61", "2", A(u"[s]\r\nア=1\r\nヂ=2\r\n")},
        // A null value removes the key, a null key the section.
        {"[a]\r\nx=1\r\ny=2\r\n", "a", "x", nullptr, "[a]\r\ny=2\r\n"},
        {"[a]\r\nx=1\r\ny=2", "a", "y", nullptr, "[a]\r\nx=1\r\n"},
        {"[a]\r\nx=1\r\n", "a", "z", nullptr, "[a]\r\nx=1\r\n"},
        {"[a]\r\nx=1\r\n; c\r\n\r\n[b]\r\ny=2\r\n", "A", nullptr, nullptr, "[b]\r\ny=2\r\n"},
        {"[b]\r\ny=2\r\n[a]\r\nx=1", "a", nullptr, nullptr, "[b]\r\ny=2\r\n"},
        {"[b]\r\ny=2\r\n", "a", nullptr, nullptr, "[b]\r\ny=2\r\n"},
        {std::nullopt, "a", "x", nullptr, std::nullopt},  // no file is made to remove nothing
        {std::nullopt, "a", nullptr, nullptr, std::nullopt},
    };
    CheckWrites(std::begin(cases), std::end(cases));
}

TEST(WritePrivateProfileString, ShutdownIntoAMissingFileThenAgain) {
    TempFolder dir;
    const std::string path = dir / A(u"りゅっく.ini");
    // Makes nine separate writes, each of which finds the file as the previous one left it. The
    // array sizes in the parameter list are not enforced, so callers must pass five options and
    // four geometry values to match the loops.
    const auto shutdown = [&](const char* options[5], const char* geometry[4]) {
        const char16_t* keys[] = {u"あにめ", u"最前面", u"常駐", u"カタカナ", u"位置"};
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(WritePrivateProfileStringA(A(u"設定").c_str(), A(keys[i]).c_str(), options[i],
                                                 path.c_str()),
                      0);
        const char* geometryKeys[] = {"FrmHeight", "FrmWidth", "FrmTop", "FrmLeft"};
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(WritePrivateProfileStringA(A(u"位置情報").c_str(), geometryKeys[i],
                                                 geometry[i], path.c_str()),
                      0);
    };
    const char* first[] = {"1", "0", "1", "0", "0"};
    const char* firstGeometry[] = {"2760", "6930", "4125", "-30"};
    // The first write creates the file. Each later key lands after the last key of its section, so
    // the file keeps the order of the calls.
    shutdown(first, firstGeometry);
    EXPECT_EQ(FileBytes(path),
              A(u"[設定]\r\nあにめ=1\r\n最前面=0\r\n常駐=1\r\nカタカナ=0\r\n位置=0\r\n"
                u"[位置情報]\r\nFrmHeight=2760\r\nFrmWidth=6930\r\n"
                u"FrmTop=4125\r\nFrmLeft=-30\r\n"));
    const char* second[] = {"0", "1", "0", "1", "1"};
    const char* secondGeometry[] = {"3000", "8000", "1500", "2000"};
    // All keys exist now, so values change in place and the layout stays the same, even where a
    // new value has another length.
    shutdown(second, secondGeometry);
    EXPECT_EQ(FileBytes(path),
              A(u"[設定]\r\nあにめ=0\r\n最前面=1\r\n常駐=0\r\nカタカナ=1\r\n位置=1\r\n"
                u"[位置情報]\r\nFrmHeight=3000\r\nFrmWidth=8000\r\n"
                u"FrmTop=1500\r\nFrmLeft=2000\r\n"));
    EXPECT_EQ(Read(path, A(u"設定"), A(u"カタカナ")), "1");
    EXPECT_EQ(Read(path, A(u"位置情報"), "FrmLeft"), "2000");
}

std::string Utf16(std::u16string_view text, bool bigEndian) {
    // The byte order mark comes first, in the same order as the units that follow.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Works on UTF-16 units, not characters, so a surrogate pair stays in sequence and only the
    // bytes within each unit swap. あ (0x3042) becomes 42 30 in little endian and 30 42 in big
    // endian.
    for (char16_t unit : text) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string Utf8(std::u16string_view text) {
    return EncodeUtf8(text);
}

// A file that is not in code page 932 is read and written back in its own encoding.
TEST(PrivateProfileString, FilesInUnicode) {
    using Encode = std::string (*)(std::u16string_view);
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in each row.
    const struct {
        const char* name;
        Encode encode;
    } forms[] = {
        {"UTF-16 LE", [](std::u16string_view t) { return Utf16(t, false); }},
        {"UTF-16 BE", [](std::u16string_view t) { return Utf16(t, true); }},
        {"UTF-8", [](std::u16string_view t) { return Utf8(t); }},
        {"UTF-8 with mark", [](std::u16string_view t) { return "\xEF\xBB\xBF" + Utf8(t); }},
    };
    TempFolder dir;
    const std::string path = dir / "p.ini";
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // 😀 and é have no place in code page 932. If a write took the whole file through that code
        // page they would be lost, and the comparison below would show it.
        PutFile(path, form.encode(u"; 😀 é\r\n[設定]\r\nあにめ=0\r\nname=café\r\n"));
        EXPECT_EQ(Read(path, A(u"設定"), A(u"あにめ")), "0");
        EXPECT_EQ(Read(path, A(u"設定"), "name"), "caf?");  // as the "A" functions give it
        EXPECT_NE(
            WritePrivateProfileStringA(A(u"設定").c_str(), A(u"あにめ").c_str(), "1", path.c_str()),
            0);
        // The value arrives as the code page 932 bytes 83 41 and has to reach the file in the
        // file's own encoding, as does the new section name.
        EXPECT_NE(WritePrivateProfileStringA(A(u"位置情報").c_str(), "FrmTop", A(u"ア").c_str(),
                                             path.c_str()),
                  0);
        EXPECT_EQ(FileBytes(path), form.encode(u"; 😀 é\r\n[設定]\r\nあにめ=1\r\nname=café\r\n"
                                               u"[位置情報]\r\nFrmTop=ア\r\n"));
        EXPECT_EQ(Read(path, A(u"位置情報"), "FrmTop"), A(u"ア"));
    }
}

// ASCII only, half-width katakana that happen to be valid UTF-8, or no file: code page 932.
TEST(PrivateProfileString, OtherFilesStayInCodePage932) {
    // In code page 932 ﾃｽ is C3 BD, which is also the valid UTF-8 form of ý. Taking such a file
    // for UTF-8 would add the new section in the wrong encoding.
    const struct {
        std::optional<std::string> before;
        std::string after;
    } cases[] = {
        {std::nullopt, A(u"[設定]\r\nあにめ=1\r\n")},
        {"[s]\r\nk=1\r\n", A(u"[s]\r\nk=1\r\n[設定]\r\nあにめ=1\r\n")},
        {A(u"[ﾃｽ]\r\n"), A(u"[ﾃｽ]\r\n[設定]\r\nあにめ=1\r\n")},
    };
    TempFolder dir;
    const std::string path = dir / "p.ini";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before.value_or("<no file>")));
        unlink(path.c_str());
        if (c.before)
            PutFile(path, *c.before);
        EXPECT_NE(
            WritePrivateProfileStringA(A(u"設定").c_str(), A(u"あにめ").c_str(), "1", path.c_str()),
            0);
        EXPECT_EQ(FileBytes(path), c.after);
    }
    // The same ambiguity when reading: decoded as UTF-8 the section would be called ý, and the
    // lookup would find nothing.
    PutFile(path, A(u"[ﾃｽ]\r\nk=1\r\n"));
    EXPECT_EQ(Read(path, A(u"ﾃｽ"), "k"), "1");
}

// Each write that fails leaves the file exactly as it was, and nothing beside it.
class FailedWrite : public testing::Test {
  protected:
    void SetUp() override { PutFile(path, kBefore); }
    // The count catches what comparing the bytes cannot: a temporary file left next to an
    // untouched original.
    void ExpectUnchanged() {
        EXPECT_EQ(FileBytes(path), kBefore);
        EXPECT_EQ(dir.Count(), 1u);
    }
    static constexpr const char* kBefore = "; kept\r\n[s]\r\nk=old\r\n";
    TempFolder dir;
    // Initialised from dir, so it must stay declared after it; members are built in the order of
    // declaration.
    const std::string path = dir / "p.ini";
};

TEST_F(FailedWrite, ReadOnlyFileEvenForRoot) {
    // Permission bits do not stop root from opening a file for writing, so the refusal cannot be
    // left to the open call. A changed value, a removed key and a removed section must all be
    // turned down.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(WritePrivateProfileStringA("s", "k", "new", path.c_str()), 0);
    EXPECT_EQ(WritePrivateProfileStringA("s", "k", nullptr, path.c_str()), 0);
    EXPECT_EQ(WritePrivateProfileStringA("s", nullptr, nullptr, path.c_str()), 0);
    ExpectUnchanged();
}

TEST_F(FailedWrite, FolderThatCannotBeWritten) {
    chmod(path.c_str(), 0666);  // the file itself could be written in place
    // Without write permission on the folder no file can be created or renamed in it. The call
    // must then fail rather than fall back to overwriting the file in place. Root would pass this
    // check too, hence the call under another user.
    chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(RunAsNobody(
        [&] { return WritePrivateProfileStringA("s", "k", "new", path.c_str()) == 0; }));
    ExpectUnchanged();
}

TEST_F(FailedWrite, FullDisk) {
    // The original is 20 bytes and the new text would be 117, so the limit of 40 lies between
    // them: the write starts but cannot finish. Had the original been truncated first, its text
    // would be lost here.
    const std::string value(100, 'v');
    EXPECT_TRUE(RunWithFileSizeLimit(40, [&] {
        return WritePrivateProfileStringA("s", "k", value.c_str(), path.c_str()) == 0;
    }));
    ExpectUnchanged();
}

TEST(WritePrivateProfileString, NoRegularFileFails) {
    TempFolder dir;
    mkfifo((dir / "fifo").c_str(), 0644);
    mkdir((dir / "folder").c_str(), 0755);
    PutFile(dir / "plain", "");
    // "plain/p.ini" has a regular file where a folder should be, and "missing/p.ini" shows that
    // parent folders are not created.
    for (const std::string& path : {dir / "fifo", dir / "folder", dir / "plain/p.ini",
                                    dir / "missing/p.ini", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(WritePrivateProfileStringA("s", "k", "v", path.c_str()), 0);
    }
    struct stat st;
    // Renaming a finished file over the fifo would succeed and turn it into a regular file, so its
    // type is checked as well as the return value.
    ASSERT_EQ(stat((dir / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(WritePrivateProfileStringA(nullptr, "k", "v", (dir / "p.ini").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "p.ini"));
}

// A settings file kept in a folder of dotfiles and linked from the program's folder.
TEST(WritePrivateProfileString, KeepsPermissionsOwnerAndLinks) {
    // The link and its target live in different folders, so the counts at the end show that no
    // temporary file stays in either.
    TempFolder dir, dotfiles;
    const std::string real = dotfiles / "real.ini";
    PutFile(real, "[s]\r\nk=1\r\n");
    chmod(real.c_str(), 0640);
    // Root can give the file to someone else, and must give it back after the write.
    const uid_t owner = geteuid() == 0 ? 65534 : geteuid();
    const gid_t group = geteuid() == 0 ? 65534 : getegid();
    ASSERT_EQ(chown(real.c_str(), owner, group), 0);
    symlink(real.c_str(), (dir / "link.ini").c_str());
    EXPECT_NE(WritePrivateProfileStringA("s", "k", "2", (dir / "link.ini").c_str()), 0);
    EXPECT_EQ(FileBytes(real), "[s]\r\nk=2\r\n");
    struct stat st;
    // lstat looks at the link itself and stat at its target. Replacing the link with a regular
    // file would fail here even if the new content were right.
    ASSERT_EQ(lstat((dir / "link.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    // The mask drops the file type bits, leaving only the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(dir.Count(), 1u);
    EXPECT_EQ(dotfiles.Count(), 1u);

    // Fixes the mask so the result does not depend on who runs the test: 0666 without 022 is 0644.
    // A temporary file kept at a private mode such as 0600 would fail. The mask belongs to the
    // whole process, so it is put back before an assertion can leave the test.
    const mode_t mask = umask(022);
    EXPECT_NE(WritePrivateProfileStringA("s", "k", "v", (dir / "new.ini").c_str()), 0);
    umask(mask);
    ASSERT_EQ(stat((dir / "new.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
