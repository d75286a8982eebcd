// albhed's passes on any bytes read in any two pieces, against ConvertText, and each vector
// path against the portable one.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "cli/cp932_pass.h"
#include "cli/utf8_pass.h"
#include "convert/albhed.h"
#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"

namespace {

// The text through the pass, cut in two where the first read would end.
std::string Run(BytePass& pass, std::string_view text, size_t cut) {
    // The first read holds cut bytes, none when cut is 0 and all when cut is the text's size.
    std::string first(text.substr(0, cut));
    // With false the pass may stop short of the end, as when the cut splits a character. The bytes
    // from done on then go in front of the second piece.
    const size_t done = pass.Convert(first.data(), first.size(), false);
    std::string rest = first.substr(done) + std::string(text.substr(cut));
    // The last call has to take everything, even a character that the text's end cuts off.
    if (pass.Convert(rest.data(), rest.size(), true) != rest.size())
        std::abort();
    // The pass converts in place, so the first done bytes of first are already output.
    return first.substr(0, done) + rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Three bytes steer the run: one for the options, two for the cut. The text after them may be
    // empty.
    if (size < 3)
        return 0;
    const int direction = data[0] & 1;
    const bool katakana = (data[0] & 2) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    // The + 1 lets the cut fall at the very end too and keeps the divisor from being 0. Bytes 5
    // and 1 make 261, which for 10 bytes of text gives 261 % 11 = 8.
    const size_t cut = (data[1] | data[2] << 8) % (text.size() + 1);

    Utf8Pass reference(direction, katakana, VectorPath::kPortable);
    const std::string out = Run(reference, text, cut);
    if (out.size() != text.size())
        std::abort();
    // Only valid UTF-8 survives decoding and encoding unchanged, so other input is held just to
    // its length and to agreement between the paths.
    if (IsValidUtf8(text) && out != EncodeUtf8(ConvertText(DecodeUtf8(text), direction, katakana)))
        std::abort();
    for (VectorPath path : AvailablePaths()) {
        Utf8Pass pass(direction, katakana, path);
        // The position of the first invalid byte must agree as well as the output.
        if (Run(pass, text, cut) != out || pass.FirstInvalid() != reference.FirstInvalid())
            std::abort();
    }

    // Code page 932 text that decodes and encodes back unchanged converts as its units do.
    Cp932Pass cp932(direction, katakana, VectorPath::kPortable);
    const std::string sjis = Run(cp932, text, cut);
    if (sjis.size() != text.size())
        std::abort();
    const std::u16string units = DecodeCp932(text);
    // Code page 932 has characters with more than one byte form, and encoding picks one of them.
    // Without the round-trip test, such text would differ here although the pass is right.
    if (cp932.FirstInvalid() < 0 && EncodeCp932(units) == text &&
        EncodeCp932(ConvertText(units, direction, katakana)) != sjis)
        std::abort();
    for (VectorPath path : AvailablePaths()) {
        Cp932Pass pass(direction, katakana, path);
        if (Run(pass, text, cut) != sjis || pass.FirstInvalid() != cp932.FirstInvalid())
            std::abort();
    }

    // The same bytes as UTF-16 units, in two calls.
    std::u16string text16(text.size() / 2, u'\0');
    // Low byte first: 0x42 0x30 becomes 0x3042, and an odd last byte is dropped. The casts stop a
    // signed char from spreading its sign into the high byte.
    for (size_t i = 0; i < text16.size(); ++i)
        text16[i] = char16_t(uint8_t(text[2 * i]) | uint8_t(text[2 * i + 1]) << 8);
    // The cut was drawn for bytes: with 10 bytes and a cut of 8 there are 5 units, so the second
    // call gets none.
    const size_t unitCut = std::min(cut, text16.size());
    std::u16string expected(text16.size(), u'\0');
    bool expectedState = false;
    ConvertInto(text16, expected.data(), direction, katakana, expectedState, VectorPath::kPortable);
    for (VectorPath path : AvailablePaths()) {
        std::u16string converted(text16.size(), u'\0');
        bool state = false;
        const std::u16string_view view(text16);
        // Both calls share state, which carries what the first piece leaves open into the second.
        // It must end as it does after the single portable call.
        ConvertInto(view.substr(0, unitCut), converted.data(), direction, katakana, state, path);
        ConvertInto(view.substr(unitCut), converted.data() + unitCut, direction, katakana, state,
                    path);
        if (converted != expected || state != expectedState)
            std::abort();
    }
    return 0;
}
