/*
 * Passes on the answers that the platform seam's observer gives in place of the system's; an empty
 * optional means it gave none.
 */
#include "platform/windows/detail/seam_answers.h"

#include "platform/seam/platform_seam.h"

using platform_seam::Observed;

std::optional<int> seam_answers::MsgBox(const std::u16string& prompt, int buttons,
                                        const std::u16string& title) {
    return Observed().MsgBox(prompt, buttons, title);
}

std::optional<std::filesystem::path> seam_answers::ProgramFolder() {
    // A given program folder comes before the executable's folder.
    if (auto given = Observed().ProgramFolder()) {
        return given;
    }
    return Observed().ExecutableFolder();
}

std::optional<std::wstring> seam_answers::CommandTail() {
    auto given = Observed().CommandArguments();
    // No answer differs from an empty argument list, which gives an empty line.
    if (!given) {
        return std::nullopt;
    }
    std::wstring line;
    for (const std::filesystem::path& argument : *given) {
        line += (line.empty() ? L"" : L" ") + argument.native();
    }
    return line;
}
