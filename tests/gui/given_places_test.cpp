/*
 * Feeds scripted runs of requested and reported window rectangles through FollowReport and checks
 * which reports count as changes from outside and what stays in the list of given places. Each
 * case is a list of events that Outside plays in order: a request is appended to the list, and a
 * report replaces the list with the one that FollowReport returns. The test compares the indexes
 * of the outside reports, and the list left at the end, with the case's expectations.
 */
#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/detail/given_places.h"

using forms_detail::AfterReport;
using forms_detail::FollowReport;

namespace {

const QRect A(10, 10, 400, 200), B(10, 40, 400, 200), C(10, 70, 400, 200), D(10, 10, 500, 260);

// Runs events in order, "give" or "report" a rectangle, and tells the reports taken as changes
// from outside, as the indexes of the events.
struct Event {
    bool give;
    QRect rect;
};

// The run starts with A as the place already held. For Give(B), Report(B), Report(A) the list goes
// from {A} to {A, B}, then {B}, then {A}, and the result is {2}, as only the last report is from
// outside.
std::vector<int> Outside(const std::vector<Event>& events, std::vector<QRect>* left = nullptr) {
    std::vector<QRect> given{A};
    std::vector<int> outside;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].give) {
            given.push_back(events[i].rect);
            continue;
        }
        AfterReport after = FollowReport(given, events[i].rect);
        given = after.given;
        if (after.outside) {
            EXPECT_EQ(*after.outside, events[i].rect);
            // The index counts requests too: after sixteen of them and one report, the next report
            // is event 17.
            outside.push_back(int(i));
        }
    }
    if (left) {
        *left = given;
    }
    return outside;
}

Event Give(QRect r) {
    return {true, r};
}
Event Report(QRect r) {
    return {false, r};
}

}  // namespace

TEST(GivenPlacesTest, ReportsOfRequestsOnTheirWayAreNoChangesAndEveryOtherReportIs) {
    const struct {
        const char* what;
        std::vector<Event> events;
        std::vector<int> outside;
        std::vector<QRect> left;
    } cases[] = {
        {"the place it has", {Report(A)}, {}, {A}},
        {"a drag", {Report(B)}, {0}, {B}},
        {"a request carried out", {Give(B), Report(B)}, {}, {B}},
        {"a late report of an earlier request", {Give(B), Give(C), Report(B)}, {}, {B, C}},
        {"reports in order through a slide", {Give(B), Give(C), Report(B), Report(C)}, {}, {C}},
        {"the window system ahead of its reports",
         {Give(B), Give(C), Report(C), Report(C)},
         {},
         {C}},
        {"a drag back to the first place, the request done",
         {Give(B), Report(B), Report(A)},
         {2},
         {A}},
        {"a size back to the first size", {Report(D), Report(A)}, {0, 1}, {A}},
        {"sixteen requests later, back to the first",
         {Give(B), Give(C), Give(B), Give(C), Give(B), Give(C), Give(B), Give(C), Give(B), Give(C),
          Give(B), Give(C), Give(B), Give(C), Give(B), Give(C), Report(C), Report(A)},
         {17},
         {A}},
        {"a place away and back, reported at its end", {Give(B), Give(A), Report(A)}, {}, {A}},
        {"a request the window manager changed", {Give(B), Report(C), Report(B)}, {1, 2}, {B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRect> left;
        EXPECT_EQ(Outside(c.events, &left), c.outside);
        EXPECT_EQ(left, c.left);
    }
}
