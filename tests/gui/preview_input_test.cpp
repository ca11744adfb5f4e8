// Turning and zooming the preview with the mouse and the keys.
#include "tests/gui/gui_support.h"

namespace orvanel::gui {
namespace {

// Keeps each camera check tied to the input that caused it: each helper delivers synthetic events
// straight to the preview's handlers, and the helpers other than Mouse pump the loop before
// returning.
class PreviewInputTest : public GuiTest {
protected:
    // Sends one mouse event with the button-down flags set as given, so a motion event carries
    // which button is held, as during a real drag.
    void Mouse(wxEventType type, wxPoint at, bool left, bool right) {
        wxMouseEvent e(type);
        e.SetPosition(at);
        e.SetLeftDown(left);
        e.SetRightDown(right);
        e.SetEventObject(frame->PreviewView());
        frame->PreviewView()->ProcessWindowEvent(e);
    }
    // Presses, moves in equal steps, then releases at the end point. Positions use integer
    // division, so from (100,100) to (136,100) in 4 steps the moves land at x = 109, 118, 127 and
    // 136. The release carries no button flags, and one Pump at the end lets the view finish
    // before the test reads the camera.
    void Drag(bool left, wxPoint from, wxPoint to, int steps) {
        Mouse(left ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN, from, left, !left);
        for (int i = 1; i <= steps; ++i) {
            Mouse(wxEVT_MOTION, from + (to - from) * i / steps, left, !left);
        }
        Mouse(left ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, to, false, false);
        Pump();
    }
    // A notch is 120, so a rotation of 120 is one notch forward, -240 two notches back and 60 half
    // a notch.
    void Wheel(int rotation) {
        wxMouseEvent e(wxEVT_MOUSEWHEEL);
        e.SetPosition({100, 100});
        e.m_wheelRotation = rotation;
        e.m_wheelDelta = 120;
        e.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        e.SetEventObject(frame->PreviewView());
        frame->PreviewView()->ProcessWindowEvent(e);
        Pump();
    }
    // Sends a key-down to the preview and pumps, so the camera change is done before the caller
    // reads it.
    void Key(int code) {
        wxKeyEvent e(wxEVT_KEY_DOWN);
        e.m_keyCode = code;
        e.SetEventObject(frame->PreviewView());
        frame->PreviewView()->ProcessWindowEvent(e);
        Pump();
    }
};

TEST_F(PreviewInputTest, DragsTurnAndZoom) {
    Start(Example("vase.lum"));
    PreviewCamera& camera = frame->PreviewView()->Camera();
    // A 36-pixel left drag to the right turns rotY to 10 and leaves rotX where it was; the release
    // must give back the mouse capture.
    Drag(true, {100, 100}, {136, 100}, 4);
    EXPECT_NEAR(camera.rotY, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.rotX, -94.22f, 1e-4f);
    EXPECT_FALSE(frame->PreviewView()->HasCapture());
    // A right drag of 20 pixels down moves the eye from 4 to 5, and the near and far planes keep
    // 1.2 on either side of it.
    Drag(false, {100, 100}, {100, 120}, 5);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 5.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 3.8f);
    EXPECT_FLOAT_EQ(camera.farPlane, 6.2f);
}

TEST_F(PreviewInputTest, DownStepsAwayAndUpShowsTheRotation) {
    Start(Example("vase.lum"));
    PreviewCamera& camera = frame->PreviewView()->Camera();
    // Each Down moves the eye one unit away: 4 + 5 = 9, with the planes again 1.2 on either side.
    for (int i = 0; i < 5; ++i) Key(WXK_DOWN);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 9.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 7.8f);
    EXPECT_FLOAT_EQ(camera.farPlane, 10.2f);
    // Up moves nothing; it reports the rotation through the prompter, and rotX still holds the
    // -94.22 it had from the start.
    Key(WXK_UP);
    ASSERT_EQ(App().prompter.Entries().size(), 1u);
    EXPECT_EQ(App().prompter.Entries()[0].text, "x=-94.22, y=0.00, z=0.00");
    EXPECT_EQ(App().prompter.Entries()[0].icon, MessageIcon::None);
    EXPECT_EQ(App().prompter.Entries()[0].caption, "Orvanel");
}

TEST_F(PreviewInputTest, TheWheelZoomsByTheStepOfARightDrag) {
    Start(Example("vase.lum"));
    PreviewCamera& camera = frame->PreviewView()->Camera();
    const float step = PreviewCamera::kPixelsPerWheelNotch / PreviewCamera::kPixelsPerUnit;
    Wheel(120);  // forward: closer
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f - step);
    EXPECT_FLOAT_EQ(camera.nearPlane, 2.8f - step);
    EXPECT_FLOAT_EQ(camera.farPlane, 5.2f - step);
    // Two notches back take the eye from 4 - step past 4 to 4 + step.
    Wheel(-240);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f + step);
    Wheel(60);  // half a notch does nothing yet
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f + step);
    // Half notches add up: the first 60 changed nothing, this one completes a forward notch and
    // brings the eye from 4 + step back to 4.
    Wheel(60);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f);
}

TEST_F(PreviewInputTest, ResetViewAndHomePutTheCameraBack) {
    Start(Example("vase.lum"));
    CGLView& preview = *frame->PreviewView();
    PreviewCamera& camera = preview.Camera();
    // A copy taken before any input, compared field by field after each reset.
    const PreviewCamera start = camera;
    const auto moveAway = [&] {
        Drag(true, {100, 100}, {150, 130}, 2);
        Wheel(360);
        Key(WXK_DOWN);
        ASSERT_NE(camera.eyeDistance, start.eyeDistance);
        ASSERT_NE(camera.rotY, start.rotY);
    };
    const auto expectStart = [&] {
        EXPECT_FLOAT_EQ(camera.eyeDistance, start.eyeDistance);
        EXPECT_FLOAT_EQ(camera.nearPlane, start.nearPlane);
        EXPECT_FLOAT_EQ(camera.farPlane, start.farPlane);
        EXPECT_FLOAT_EQ(camera.rotX, start.rotX);
        EXPECT_FLOAT_EQ(camera.rotY, start.rotY);
        EXPECT_DOUBLE_EQ(camera.aspect, start.aspect);
    };
    moveAway();
    const int frames = preview.FramesShown();
    // The menu command's reset arrives through the event loop, so the test waits for it, and then
    // for a new frame to see that it also repainted.
    ChooseFromMenus("vr");
    ASSERT_TRUE(WaitFor([&] { return camera.eyeDistance == start.eyeDistance; }));
    expectStart();
    ASSERT_TRUE(WaitFor([&] { return preview.FramesShown() > frames; }));  // and repainted
    moveAway();
    // Home resets at once; no wait is needed before the checks.
    Key(WXK_HOME);
    expectStart();
}

TEST_F(PreviewInputTest, TurningChangesThePicture) {
    Start(Example("bowl.lum"));
    CGLView& preview = *frame->PreviewView();
    const wxImage before = Screenshot();
    const int frames = preview.FramesShown();
    Drag(true, {100, 100}, {100, 190}, 3);
    // Waits for a new frame and for the screen to settle, so the second shot shows the turned
    // view.
    ASSERT_TRUE(WaitFor([&] { return preview.FramesShown() > frames; }));
    WaitSettled();
    const wxImage after = Screenshot();
    const wxRect r = preview.GetScreenRect();
    // Compares the two shots on a grid of every fourth pixel over the preview's screen rectangle;
    // more than 50 differing samples count as a changed picture.
    int changed = 0;
    for (int y = r.y; y < r.GetBottom(); y += 4) {
        for (int x = r.x; x < r.GetRight(); x += 4) {
            changed += PixelAt(before, {x, y}) != PixelAt(after, {x, y});
        }
    }
    EXPECT_GT(changed, 50);
}

}  // namespace
}  // namespace orvanel::gui
