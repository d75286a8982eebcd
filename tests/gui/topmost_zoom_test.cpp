// The z-order modes of SetTopmost and the rectangles of the caption animation.

#include <tuple>

#include "driver.h"
#include "window_services_test.h"

namespace {

// As a tuple, the four edges are compared, and printed on failure, in a single EXPECT_EQ.
std::tuple<int32_t, int32_t, int32_t, int32_t> Edges(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

TEST_F(WindowServicesTest, SetTopmostModes) {
    struct Case {
        bool topmostBefore;
        int32_t mode;
        bool topmostAfter;
    };
    FormSub& sub = *Forms::FormSub;
    sub.Move(1200, 900, 6000, 2400);
    // Mode 3 keeps the band the window is in, 0 takes it out of the topmost band, and 1, 2 and -1
    // put it there.
    for (const Case& c : {Case{false, 3, false}, Case{true, 3, true}, Case{true, 0, false},
                          Case{false, 0, false}, Case{false, 1, true}, Case{false, -1, true},
                          Case{false, 2, true}, Case{true, -1, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " on a window that is "
                                        << (c.topmostBefore ? "" : "not ") << "topmost");
        SetTopmost(sub, c.topmostBefore ? 1 : 0);
        // Hidden here so that the Visible check below proves that SetTopmost itself shows the
        // window, in mode 3 too.
        sub.Hide();
        ASSERT_EQ(driver::Topmost(sub), c.topmostBefore);

        EXPECT_NE(SetTopmost(sub, c.mode), 0);
        EXPECT_EQ(driver::Topmost(sub), c.topmostAfter);
        EXPECT_TRUE(sub.Visible());
        EXPECT_EQ(std::make_tuple(sub.Left(), sub.Top(), sub.Width(), sub.Height()),
                  std::make_tuple(1200, 900, 6000, 2400));
    }
}

TEST_F(WindowServicesTest, ZoomRectangles) {
    // Sizes are built from whole pixels: left 100 and width 400 give the right edge 500, top 200
    // and height 200 the bottom edge 400.
    const int32_t tpp = Screen.TwipsPerPixelX();
    Main().Move(100 * tpp, 200 * tpp, 400 * tpp, 200 * tpp);
    RECT outer{};
    ASSERT_NE(GetWindowRect(Main().hWnd(), &outer), 0);
    ASSERT_EQ(Edges(outer), Edges(RECT{100, 200, 500, 400}));

    ZoomOpen(Main().hWnd());
    // Opening starts from the window's rectangle with opposite corners exchanged: left 500 is its
    // right edge, top 400 its bottom edge.
    EXPECT_EQ(Edges(modFormUP.ZoomFromRect), Edges(RECT{500, 400, 100, 200}));
    EXPECT_EQ(Edges(modFormUP.ZoomToRect), Edges(RECT{100, 200, 500, 400}));

    // Closing runs from the window's rectangle to an all-zero one at the screen's origin.
    ZoomClose(Main().hWnd());
    EXPECT_EQ(Edges(modFormUP.ZoomFromRect), Edges(RECT{100, 200, 500, 400}));
    EXPECT_EQ(Edges(modFormUP.ZoomToRect), Edges(RECT{0, 0, 0, 0}));

    // The animation leaves the window as it was.
    EXPECT_EQ(Main().Left(), 100 * tpp);
    EXPECT_EQ(Main().Width(), 400 * tpp);
    EXPECT_FALSE(Main().Visible());
}
