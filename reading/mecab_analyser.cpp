/*
 * Loads MeCab at run time and splits text into words with their readings. The constructor finds
 * the functions, creates a tagger and checks its dictionary's encoding; tagger_ is set only once
 * all of that has succeeded, so a null tagger_ means unavailable to Words and the destructor
 * alike. Words walks the node list that the tagger owns, so a reading handed to the callback lasts
 * only until the next parse.
 */
#include "reading/mecab_analyser.h"

#include "reading/kanji_reading.h"

#include <mecab.h>

#include <filesystem>
#include <string>

namespace {

// The reading is the eighth field of an IPA dictionary entry's features.
constexpr int kReadingField = 7;

// Counts from zero and gives an empty view when there are too few fields: index 1 of "a,b,c" drops
// "a," and returns "b".
std::string_view Field(std::string_view features, int index) {
    for (int i = 0; i < index; ++i) {
        const size_t comma = features.find(',');
        if (comma == std::string_view::npos) {
            return {};
        }
        features.remove_prefix(comma + 1);
    }
    return features.substr(0, features.find(','));
}

bool IsUtf8Name(std::string_view charset) {
    return charset == "utf-8" || charset == "utf8" || charset == "UTF-8" || charset == "UTF8";
}

}  // namespace

struct MecabAnalyser::Functions {
    decltype(mecab_new2)* create;
    decltype(mecab_destroy)* destroy;
    decltype(mecab_sparse_tonode2)* parse;
    decltype(mecab_dictionary_info)* dictionary;
};

MecabAnalyser::MecabAnalyser(const char* library) : library_(library) {
    const Functions found{library_.Find<decltype(mecab_new2)>("mecab_new2"),
                          library_.Find<decltype(mecab_destroy)>("mecab_destroy"),
                          library_.Find<decltype(mecab_sparse_tonode2)>("mecab_sparse_tonode2"),
                          library_.Find<decltype(mecab_dictionary_info)>("mecab_dictionary_info")};
    // One missing function is enough to stay unavailable; no tagger exists yet to release.
    if (!found.create || !found.destroy || !found.parse || !found.dictionary) {
        return;
    }
    // Debian's default dictionary may be the EUC-JP one; the UTF-8 one is asked for by name.
    const std::filesystem::path utf8Dictionary = "/var/lib/mecab/dic/ipadic-utf8";
    std::error_code error;
    // With the error_code overload a failed lookup counts as no directory instead of throwing, and
    // empty arguments leave the choice to MeCab's own configuration.
    const std::string arguments = std::filesystem::is_directory(utf8Dictionary, error)
                                      ? "-d " + utf8Dictionary.string()
                                      : std::string();
    mecab_t* tagger = found.create(arguments.c_str());
    if (tagger == nullptr) {
        return;
    }
    const mecab_dictionary_info_t* info = found.dictionary(tagger);
    // Texts are passed as UTF-8, so a dictionary in another encoding is refused. The tagger is
    // destroyed here because the destructor knows only tagger_.
    if (info == nullptr || info->charset == nullptr || !IsUtf8Name(info->charset)) {
        found.destroy(tagger);
        return;
    }
    functions_ = std::make_unique<const Functions>(found);
    tagger_ = tagger;
}

MecabAnalyser::~MecabAnalyser() {
    // library_ is destroyed after this body, so the function is still loaded when it is called.
    if (tagger_ != nullptr) {
        functions_->destroy(tagger_);
    }
}

bool MecabAnalyser::Words(std::string_view text,
                          const std::function<void(const Word&)>& word) const {
    if (tagger_ == nullptr) {
        return false;
    }
    // The length is passed along, so text needs no terminator. Each node's surface points into
    // text, which is why a subtraction below gives the offset.
    const mecab_node_t* node = functions_->parse(tagger_, text.data(), text.size());
    if (node == nullptr) {
        return false;
    }
    for (; node != nullptr; node = node->next) {
        // Skips the nodes that mark the beginning and end of the sentence.
        if (node->stat != MECAB_NOR_NODE && node->stat != MECAB_UNK_NODE) {
            continue;
        }
        std::string_view reading = Field(node->feature ? node->feature : "", kReadingField);
        // An asterisk stands for a field without a value, so it becomes the empty reading that
        // callers test for.
        if (reading == "*") {
            reading = {};
        }
        word({static_cast<size_t>(node->surface - text.data()), node->length, reading});
    }
    return true;
}

const char* const kReadingMissing =
    "漢字の読みには MeCab と辞書が必要です: apt install libmecab2 mecab-ipadic-utf8 / "
    "reading kanji needs MeCab and its dictionary: apt install libmecab2 mecab-ipadic-utf8";
const char* const kReadingMissingHint =
    "MeCab と辞書がありません: apt install libmecab2 mecab-ipadic-utf8";

const MecabAnalyser& Analyser() {
    static const MecabAnalyser analyser("libmecab.so.2");
    return analyser;
}
