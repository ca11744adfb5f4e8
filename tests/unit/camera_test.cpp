// The preview's camera, lights, materials, stored colours and print sizes.
#include "preview/camera.h"
#include "tests/support/test_doubles.h"

#include <gtest/gtest.h>

namespace orvanel::test {
namespace {

// A left drag turns by 10 degrees for every 36 pixels: a sideways move changes rotY and a move
// down raises rotX from its starting -94.22. Drag returns false here, which sets a left drag apart
// from a zoom. The last step, -72 pixels from rotY 10, traces 10 - 20 = -10.
TEST(CameraTest, LeftDragTurnsTenDegreesPerThirtySixPixels) {
    PreviewCamera camera;
    EXPECT_FALSE(camera.Drag(DragButtons::LeftOnly, 36, 0));
    EXPECT_FLOAT_EQ(camera.rotY, 10.0f);
    EXPECT_FLOAT_EQ(camera.rotX, -94.22f);
    camera.Drag(DragButtons::LeftOnly, 0, 36);
    EXPECT_FLOAT_EQ(camera.rotX, -84.22f);
    camera.Drag(DragButtons::LeftOnly, -72, 0);
    EXPECT_FLOAT_EQ(camera.rotY, -10.0f);
}

TEST(CameraTest, RightDragMovesTheEyeOneUnitPerTwentyPixels) {
    PreviewCamera camera;
    EXPECT_TRUE(camera.Drag(DragButtons::RightOnly, 5, 20));
    EXPECT_FLOAT_EQ(camera.eyeDistance, 5.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 3.8f);
    EXPECT_FLOAT_EQ(camera.farPlane, 6.2f);
    // Small moves add up: every mouse event carries only a few pixels.
    for (int i = 0; i < 4; ++i) camera.Drag(DragButtons::RightOnly, 0, 5);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 6.0f);
    // Far enough up the eye stops at 0.01 while the planes keep moving.
    camera.Drag(DragButtons::RightOnly, 0, -200);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 0.01f);
    EXPECT_FLOAT_EQ(camera.nearPlane, -5.2f);
    EXPECT_FLOAT_EQ(camera.farPlane, -2.8f);
}

// With no left-only or right-only drag, Drag returns false and leaves the starting camera as it
// was: rotX -94.22, rotY 0 and eye 4.
TEST(CameraTest, OtherButtonStatesChangeNothing) {
    PreviewCamera camera;
    EXPECT_FALSE(camera.Drag(DragButtons::Other, 100, 100));
    EXPECT_FLOAT_EQ(camera.rotX, -94.22f);
    EXPECT_FLOAT_EQ(camera.rotY, 0.0f);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f);
}

// Each StepAway adds one unit to the eye and to both planes, so five steps take 4 to 9. Three more
// reach 12, and from then on it returns false and the eye stays put.
TEST(CameraTest, DownKeyStepsAwayUntilTwelve) {
    PreviewCamera camera;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(camera.StepAway());
    EXPECT_FLOAT_EQ(camera.eyeDistance, 9.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 7.8f);
    EXPECT_FLOAT_EQ(camera.farPlane, 10.2f);
    int more = 0;
    while (camera.StepAway()) ++more;
    EXPECT_EQ(more, 3);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 12.0f);
}

// Only the left button alone or the right button alone makes a drag. A second button, or Shift or
// Control held down, gives Other.
TEST(CameraTest, WhichDragAMouseMoveMakes) {
    const struct {
        PreviewMouse mouse;
        DragButtons drag;
    } cases[] = {
        {{.left = true}, DragButtons::LeftOnly},
        {{.right = true}, DragButtons::RightOnly},
        {{.left = true, .right = true}, DragButtons::Other},
        {{}, DragButtons::Other},
        {{.left = true, .middle = true}, DragButtons::Other},
        {{.left = true, .shift = true}, DragButtons::Other},
        {{.right = true, .control = true}, DragButtons::Other},
    };
    for (const auto& c : cases) {
        // The failure message prints the five flags so that a failing case can be told apart.
        EXPECT_EQ(DragButtonsOf(c.mouse), c.drag)
            << c.mouse.left << c.mouse.right << c.mouse.middle << c.mouse.shift << c.mouse.control;
    }
}

// Up only asks for the rotation to be shown, and an unknown key is reported as not handled and
// leaves the eye at 4. Down moves the eye one unit each time, from 4 to 12, which is 8 moves, and
// after that it reports Nothing.
TEST(CameraTest, TheKeysOfThePreview) {
    PreviewCamera camera;
    EXPECT_EQ(camera.PressKey(PreviewKey::Up), PreviewKeyEffect::ShowRotation);
    EXPECT_EQ(camera.PressKey(PreviewKey::Other), PreviewKeyEffect::NotHandled);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f);
    int moved = 0;
    while (camera.PressKey(PreviewKey::Down) == PreviewKeyEffect::MovedAway) ++moved;
    EXPECT_EQ(moved, 8);
    EXPECT_EQ(camera.PressKey(PreviewKey::Down), PreviewKeyEffect::Nothing);
}

// Each case compares a wheeled camera with a dragged one that starts the same. n notches must
// match a right drag of -n * kPixelsPerWheelNotch vertical pixels, so a positive notch count is an
// upward drag.
TEST(CameraTest, AWheelNotchZoomsAsARightDragOfItsPixels) {
    for (const int notches : {1, -1, 3}) {
        SCOPED_TRACE(notches);
        PreviewCamera wheeled;
        PreviewCamera dragged;
        EXPECT_TRUE(wheeled.Wheel(notches));
        dragged.Drag(DragButtons::RightOnly, 0, -notches * PreviewCamera::kPixelsPerWheelNotch);
        EXPECT_FLOAT_EQ(wheeled.eyeDistance, dragged.eyeDistance);
        EXPECT_FLOAT_EQ(wheeled.nearPlane, dragged.nearPlane);
        EXPECT_FLOAT_EQ(wheeled.farPlane, dragged.farPlane);
        // Forward brings the eye closer.
        EXPECT_EQ(wheeled.eyeDistance<4.0f, notches> 0);
    }
    PreviewCamera camera;
    // Zero notches move nothing, and Wheel returns false.
    EXPECT_FALSE(camera.Wheel(0));
    // A hundred forward notches run into the clamp, so the eye ends at kClosestEye.
    for (int i = 0; i < 100; ++i) camera.Wheel(1);
    EXPECT_FLOAT_EQ(camera.eyeDistance, PreviewCamera::kClosestEye);
}

// Add takes a wheel delta and the size of one notch, and returns the whole notches that have built
// up so far; the remainder is carried over to the next call. For example, three deltas of 40 give
// 0, 0 and then 1 once they total 120, and two deltas of -60 give 0 and then -1.
TEST(CameraTest, PartsOfANotchAddUpToWholeOnes) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.Add(120, 120), 1);
    EXPECT_EQ(wheel.Add(-240, 120), -2);
    EXPECT_EQ(wheel.Add(40, 120), 0);
    EXPECT_EQ(wheel.Add(40, 120), 0);
    EXPECT_EQ(wheel.Add(40, 120), 1);
    EXPECT_EQ(wheel.Add(-60, 120), 0);
    EXPECT_EQ(wheel.Add(-60, 120), -1);
    EXPECT_EQ(wheel.Add(120, 0), 0);  // a device that reports no notch size
}

// Home and Reset put back the starting eye, planes and rotation. The aspect set by Resize(300,
// 200), 300 / 200 = 1.5, stays as it was.
TEST(CameraTest, ResetAndHomePutBackTheStartingCameraButKeepTheAspect) {
    PreviewCamera camera;
    camera.Resize(300, 200);
    camera.Drag(DragButtons::LeftOnly, 50, -30);
    camera.Wheel(2);
    camera.StepAway();
    EXPECT_EQ(camera.PressKey(PreviewKey::Home), PreviewKeyEffect::MovedAway);
    EXPECT_DOUBLE_EQ(camera.aspect, 1.5);
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 2.8f);
    EXPECT_FLOAT_EQ(camera.farPlane, 5.2f);
    EXPECT_FLOAT_EQ(camera.rotX, -94.22f);
    EXPECT_FLOAT_EQ(camera.rotY, 0.0f);
    camera.Wheel(-1);
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.eyeDistance, 4.0f);
}

// RotationText prints rotX and rotY with two decimals, and z always as 0.00 here.
TEST(CameraTest, UpKeyText) {
    PreviewCamera camera;
    EXPECT_EQ(camera.RotationText(), "x=-94.22, y=0.00, z=0.00");
    camera.Drag(DragButtons::LeftOnly, 36, 0);
    EXPECT_EQ(camera.RotationText(), "x=-94.22, y=10.00, z=0.00");
}

// AspectOf is width over height: 800 / 400 = 2. A zero height gives 1 rather than dividing by
// zero, and Resize with a zero height keeps the aspect it had.
TEST(CameraTest, Aspect) {
    EXPECT_DOUBLE_EQ(AspectOf(800, 400), 2.0);
    EXPECT_DOUBLE_EQ(AspectOf(800, 0), 1.0);
    PreviewCamera camera;
    camera.Resize(300, 200);
    EXPECT_DOUBLE_EQ(camera.aspect, 1.5);
    camera.Resize(300, 0);
    EXPECT_DOUBLE_EQ(camera.aspect, 1.5);
}

// The index picks a cell of x and y at -10, 0 or 10. The cells checked are 0 at top left, 2 at top
// right, 5 at bottom left and 7 at bottom right. Indexes outside 0 to 7, such as 8 and -1, give
// the centre. The bool chooses z = 5 or z = -5, and w is 0 in every case.
TEST(CameraTest, LightCells) {
    using P = std::array<float, 4>;
    EXPECT_EQ(LightPosition(0, true), (P{-10, 10, 5, 0}));
    EXPECT_EQ(LightPosition(2, true), (P{10, 10, 5, 0}));
    EXPECT_EQ(LightPosition(5, false), (P{-10, -10, -5, 0}));
    EXPECT_EQ(LightPosition(7, false), (P{10, -10, -5, 0}));
    EXPECT_EQ(LightPosition(8, true), (P{0, 0, 5, 0}));
    EXPECT_EQ(LightPosition(-1, false), (P{0, 0, -5, 0}));
}

// The expected values show how the colour is split: red comes from the low byte (231) and blue
// from the high byte (24). Ambient is half of the object colour and the front diffuse is all of
// it. The front specular is the second colour over 270. The back diffuse is a third of red and
// green but half of blue, the back specular is a fixed 0.2 grey and the shininess is 50.
TEST(CameraTest, MaterialsOfTheDefaultObjectColour) {
    const PreviewMaterials m = MaterialsFor(0x18A9E7, 0xFFFFFF);
    EXPECT_FLOAT_EQ(m.ambient.r, 231 / 510.0f);
    EXPECT_FLOAT_EQ(m.ambient.b, 24 / 510.0f);
    EXPECT_FLOAT_EQ(m.frontDiffuse.g, 169 / 255.0f);
    EXPECT_FLOAT_EQ(m.frontSpecular.r, 255 / 270.0f);
    EXPECT_FLOAT_EQ(m.backDiffuse.r, 231 / 765.0f);
    EXPECT_FLOAT_EQ(m.backDiffuse.g, 169 / 765.0f);
    EXPECT_FLOAT_EQ(m.backDiffuse.b, 24 / 510.0f);
    EXPECT_EQ(m.backSpecular, (Rgba{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_FLOAT_EQ(m.shininess, 50.0f);
}

// Thirteen stops 0.2 apart run from -1.2 to 1.2, with stop 6 in the middle. The middle and last
// stops are compared within 1e-6 so that float error from adding up steps does not fail the test.
TEST(CameraTest, GridPlaneHasThirteenStopsFromMinusToPlusOnePointTwo) {
    const auto stops = GridPlaneStops();
    EXPECT_FLOAT_EQ(stops.front(), -1.2f);
    EXPECT_NEAR(stops[6], 0.0f, 1e-6f);
    EXPECT_NEAR(stops.back(), 1.2f, 1e-6f);
}

TEST(CameraTest, StoredColoursRoundTripAndFallBack) {
    MemorySettingsStore store;
    // An empty store reads back as the default look.
    EXPECT_EQ(ReadPreviewLook(store), PreviewLook{});
    const PreviewLook custom{1, 2, 3, 4, 0xFFFFFF};
    WritePreviewColours(store, custom);
    EXPECT_EQ(ReadPreviewLook(store), custom);
    // 16777216 is one past the largest 24-bit colour, so the object colour falls back to the
    // default 0x18A9E7.
    store.WriteString("Settings", "PreviewOBJECTcolor", "16777216");
    EXPECT_EQ(ReadPreviewLook(store).object, 0x18A9E7u);
}

// The view's shape is scaled to fit the printer page. For example, 800x400 on a 4800x6000 page is
// limited by the width and gives 4800x2400, while 400x800 is limited by the height and gives
// 3000x6000. An image with too many pixels is then halved. With preview set, the view's own size
// is returned.
TEST(CameraTest, PrintImageSizes) {
    struct Case {
        PixelSize client, printer;
        bool preview;
        PixelSize image;
    };
    const Case cases[] = {
        {{800, 400}, {4800, 6000}, false, {4800, 2400}},
        // A tall view fills the page's height.
        {{400, 800}, {4800, 6000}, false, {3000, 6000}},
        // 9600 x 9600 and 4800 x 4800 are too many pixels: halved twice.
        {{500, 500}, {9600, 9600}, false, {2400, 2400}},
        // Halved twice: 12000 x 7200 and 6000 x 3600 are too many.
        {{1000, 600}, {12000, 20000}, false, {3000, 1800}},
        {{800, 400}, {4800, 6000}, true, {800, 400}},
        // A view with no width prints square; 4800 x 4800 is too many pixels.
        {{0, 400}, {4800, 6000}, false, {2400, 2400}},
    };
    for (const Case& c : cases) {
        // The last argument is the renderer's largest side. At 16384 it never comes into play in
        // these cases, while 4096 halves 4800x2400 to 2400x1200.
        EXPECT_EQ(PrintImageSize(c.client, c.printer, c.preview, 16384), c.image)
            << c.client.width << "x" << c.client.height;
    }
    // The renderer's own limit halves too.
    EXPECT_EQ(PrintImageSize({800, 400}, {4800, 6000}, false, 4096), (PixelSize{2400, 1200}));
}

// The image is scaled to fit the page, keeping its shape, and centred. For example, 4800x2400 on a
// 4800x6000 page leaves (6000 - 2400) / 2 = 1800 above it, and 3000x6000 leaves (4800 - 3000) / 2
// = 900 on its left.
TEST(CameraTest, PrintTargetIsCentredAndKeepsTheShape) {
    EXPECT_EQ(PrintTargetRect({4800, 2400}, {4800, 6000}), (PixelRect{0, 1800, 4800, 2400}));
    EXPECT_EQ(PrintTargetRect({3000, 6000}, {4800, 6000}), (PixelRect{900, 0, 3000, 6000}));
    // A halved image is stretched back to the page.
    EXPECT_EQ(PrintTargetRect({2400, 1200}, {4800, 6000}), (PixelRect{0, 1800, 4800, 2400}));
    // A landscape page keeps the image's shape too.
    EXPECT_EQ(PrintTargetRect({6000, 3000}, {6000, 4800}), (PixelRect{0, 900, 6000, 3000}));
    // A square on a 6000x4800 page is limited by the height, so it becomes 4800x4800 and sits at x
    // = (6000 - 4800) / 2 = 600.
    EXPECT_EQ(PrintTargetRect({800, 800}, {6000, 4800}), (PixelRect{600, 0, 4800, 4800}));
}

}  // namespace
}  // namespace orvanel::test
