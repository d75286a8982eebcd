#pragma once
// Telling the window system's reports of a window's place and size that carry out the program's
// own requests from the changes that come from outside (the user, the window manager).

#include <QRect>

#include <optional>
#include <vector>

namespace forms_detail {

// What one report leaves of the rectangles given to the window, oldest first, the last one
// where the program has the window now.
struct AfterReport {
    std::vector<QRect> given;
    std::optional<QRect> outside;  // the window's new rectangle when the report was no request
};

// The window system carries out the given rectangles in order and reports where the window is
// at the moment it is asked: a report of a given rectangle says it has come that far (the latest
// such one counts, as the window may have gone on); any other rectangle is a change from
// outside, which is then the one rectangle given. Nothing is ever taken for an echo that is not
// still on its way.
AfterReport FollowReport(std::vector<QRect> given, const QRect& reported);

}  // namespace forms_detail
