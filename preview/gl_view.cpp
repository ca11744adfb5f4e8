// Implements the preview canvas: it makes its OpenGL context lazily the first time the window is
// shown, sets the projection, materials, lights and grid-plane list once, rebuilds the mesh
// through the injected builder whenever the document changes, and hands mouse, wheel and key input
// to PreviewCamera. Any GL call must come after MakeCurrent succeeds, which is why most steps are
// guarded by it and fall back to the first paint. OnUpdate and RebuildMesh share m_bMeshPending,
// so a rebuild asked for before the context exists happens at the next paint or render. Printing
// draws the same pass into an off-screen framebuffer on white, then restores the screen's viewport
// and state. The define makes glext.h declare the EXT framebuffer functions used here.
#define GL_GLEXT_PROTOTYPES 1
#include "preview/gl_view.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <wx/dcclient.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "editor/one_page_printout.h"
#include "preview/gl_mesh_sink.h"
#include "resources/art.h"

namespace orvanel {

namespace {

// The golden ruler's lines, unless its list gives them colours of their own.
constexpr Colour kRulerColour = Rgb(206, 162, 57);

// The screen's buffers: RGBA, double-buffered, 24 depth bits, 8 stencil bits.
wxGLAttributes ScreenAttributes() {
    wxGLAttributes attributes;
    // PlatformDefaults starts the list and EndList closes it, so the canvas constructor can read
    // it.
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).Stencil(8).EndList();
    return attributes;
}

void SetGlColour(GLenum face, GLenum what, const Rgba& c) {
    // Alpha is passed through unchanged, so the material keeps the Rgba's own opacity.
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, what, v);
}

bool HasFramebufferObjects() {
    // A null extension string, such as when no context is current, counts as no support.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_EXT_framebuffer_object") != nullptr;
}

// An off-screen framebuffer in the view's own context, released at scope end.
class OffscreenTarget {
public:
    // One RGBA8 colour buffer, plus one packed depth-stencil buffer attached at both the depth and
    // the stencil point. The framebuffer stays bound, so drawing goes to it until the destructor
    // runs. Completeness is checked only after all attachments are made.
    OffscreenTarget(int width, int height) {
        glGenFramebuffersEXT(1, &m_fbo);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_fbo);
        glGenRenderbuffersEXT(2, m_buffers);
        glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_buffers[0]);
        glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_RGBA8, width, height);
        glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                                     GL_RENDERBUFFER_EXT, m_buffers[0]);
        glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_buffers[1]);
        glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH24_STENCIL8_EXT, width, height);
        glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT,
                                     GL_RENDERBUFFER_EXT, m_buffers[1]);
        glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT,
                                     GL_RENDERBUFFER_EXT, m_buffers[1]);
        m_bComplete =
            glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    }
    ~OffscreenTarget() {
        // The default framebuffer is bound again before deletion, so later drawing goes to the
        // window.
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glDeleteRenderbuffersEXT(2, m_buffers);
        glDeleteFramebuffersEXT(1, &m_fbo);
    }
    // Copies would delete the same GL names twice.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    bool IsComplete() const { return m_bComplete; }

private:
    GLuint m_fbo = 0;
    GLuint m_buffers[2] = {0, 0};
    bool m_bComplete = false;
};

}  // namespace

// wxWANTS_CHARS lets the arrow keys reach OnKeyDown. No context is made here, only the state it
// will need.
CGLView::CGLView(wxWindow* parent, CTavrinEditorDoc& doc, SettingsStore& settings,
                 Prompter& prompter, MeshBuilder buildMesh)
    : wxGLCanvas(parent, ScreenAttributes(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_doc(doc),
      m_settings(settings),
      m_prompter(prompter),
      m_buildMesh(std::move(buildMesh)),
      m_rotateCursor(MakeRotateCursor()),
      m_zoomCursor(MakeZoomCursor()) {
    m_look = ReadPreviewLook(settings);
    m_client = GetClientSize();
    // The aspect comes from framebuffer pixels, so it matches the viewport that MakeCurrent sets
    // from m_pixels.
    m_pixels = DevicePixels(m_client.x, m_client.y, GetContentScaleFactor());
    m_camera.aspect = AspectOf(m_pixels.width, m_pixels.height);
    // The paint handler clears and draws the whole window, so the background is not erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(m_rotateCursor);
    Bind(wxEVT_PAINT, &CGLView::OnPaint, this);
    Bind(wxEVT_SIZE, &CGLView::OnSize, this);
    // A DPI change keeps the client size but changes the scale factor, so the pixel size must be
    // worked out again.
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& e) {
        e.Skip();
        Resize();
    });
    Bind(wxEVT_LEFT_DOWN, &CGLView::OnMouseDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CGLView::OnMouseDown, this);
    Bind(wxEVT_LEFT_UP, &CGLView::OnMouseUp, this);
    Bind(wxEVT_RIGHT_UP, &CGLView::OnMouseUp, this);
    Bind(wxEVT_MOTION, &CGLView::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGLView::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CGLView::OnKeyDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CGLView::OnWheel, this);
}

CGLView::~CGLView() {
    // The window must not be destroyed while it holds the mouse capture. Only the colours are
    // stored; the light cells are not.
    if (HasCapture()) ReleaseMouse();
    WritePreviewColours(m_settings, m_look);
}

bool CGLView::MakeCurrent() {
    // While hidden the view has no context, and callers skip their GL work.
    if (!IsShownOnScreen()) return false;
    if (!m_context) {
        m_context = std::make_unique<wxGLContext>(this);
        if (!m_context->IsOK()) return false;
    }
    if (!SetCurrent(*m_context)) return false;
    // The first time only: strip support, the viewport and the whole GL state are set here, so
    // changes made earlier are picked up.
    if (!m_bContextReady) {
        m_bContextReady = true;
        m_bUseStrips = GlStrips::Available();
        glViewport(0, 0, m_pixels.width, m_pixels.height);
        InitGL(m_look.background);
    }
    return true;
}

void CGLView::SetProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With the defaults, the clip range 2.8 to 5.2 is the eye distance 4 plus or minus 1.2.
    gluPerspective(PreviewCamera::kFieldOfView, m_camera.aspect, m_camera.nearPlane,
                   m_camera.farPlane);
    // Multiplied after the perspective, this moves the scene back along z. The model-view matrix
    // then holds only the per-frame rotations.
    glTranslatef(0.0f, 0.0f, -m_camera.eyeDistance);
    // Leaving model-view as the current matrix means that SetLights' positions are transformed by
    // it, not by the projection.
    glMatrixMode(GL_MODELVIEW);
}

void CGLView::SetMaterials() {
    const PreviewMaterials m = MaterialsFor(m_look.object, m_look.frontLight);
    SetGlColour(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient);
    // glMateriali truncates the shininess to a whole number.
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLint>(m.shininess));
    SetGlColour(GL_FRONT, GL_DIFFUSE, m.frontDiffuse);
    SetGlColour(GL_FRONT, GL_SPECULAR, m.frontSpecular);
    SetGlColour(GL_BACK, GL_DIFFUSE, m.backDiffuse);
    SetGlColour(GL_BACK, GL_SPECULAR, m.backSpecular);
}

void CGLView::SetLights() {
    // Set while the model-view matrix is the identity: the lights stay fixed
    // to the viewer while the object turns.
    const Rgba front = GlColour(m_look.frontLight);
    const Rgba back = GlColour(m_look.backLight);
    const GLfloat frontDiffuse[4] = {front.r, front.g, front.b, 1.0f};
    const GLfloat backDiffuse[4] = {back.r, back.g, back.b, 1.0f};
    const auto frontPos = LightPosition(m_look.frontLightPos, true);
    const auto backPos = LightPosition(m_look.backLightPos, false);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, frontDiffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, frontPos.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, backDiffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, backPos.data());
    // A dim global ambient term is added to both lights.
    const GLfloat ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // With two-sided lighting, back faces are lit with the GL_BACK materials and reversed normals.
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
}

void CGLView::BuildGridPlane() {
    // The list name is made once and recompiled in place, so each ResetGLState reuses it. A zero
    // name means no plane, and RenderPass checks for that.
    if (m_nGridPlaneList == 0) m_nGridPlaneList = glGenLists(1);
    if (m_nGridPlaneList == 0) return;
    glNewList(m_nGridPlaneList, GL_COMPILE);
    glBegin(GL_LINES);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // Each of the 13 stops adds one line parallel to y and one parallel to x: 26 lines and 52
    // vertices.
    for (const float e : GridPlaneStops()) {
        glVertex3f(e, -1.2f, 0.0f);
        glVertex3f(e, 1.2f, 0.0f);
        glVertex3f(-1.2f, e, 0.0f);
        glVertex3f(1.2f, e, 0.0f);
    }
    glEnd();
    glEndList();
}

void CGLView::InitGL(Colour background) {
    // The projection comes first so that the model-view matrix is current when the lights are
    // positioned.
    SetProjection();
    SetMaterials();
    SetLights();
    BuildGridPlane();
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    const Rgba bg = GlColour(background);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glShadeModel(m_bSmooth ? GL_SMOOTH : GL_FLAT);
}

void CGLView::RenderPass() {
    // Painting can be asked for again from inside a paint (a message box, a
    // yield): the second pass is skipped.
    static bool busy = false;
    if (busy) return;
    busy = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no preview list, the pass only clears. The grid and the ruler are skipped too.
    if (m_doc.m_nPreviewList != 0) {
        glPushMatrix();
        glRotatef(m_camera.rotX, 1.0f, 0.0f, 0.0f);
        glRotatef(m_camera.rotY, 0.0f, 1.0f, 0.0f);
        if (m_bShowGridPlane && m_nGridPlaneList != 0) {
            // Lighting is off so that glColor3f sets the line colour directly; while lit, the
            // materials decide it.
            glDisable(GL_LIGHTING);
            const Rgba c = GlColour(m_look.gridPlane);
            glColor3f(c.r, c.g, c.b);
            glCallList(m_nGridPlaneList);
            glEnable(GL_LIGHTING);
        }
        const C3DGoldenRuler* ruler = m_doc.m_pGoldenRuler.get();
        if (ruler != nullptr && ruler->IsVisible()) {
            glDisable(GL_LIGHTING);
            const Rgba c = GlColour(kRulerColour);
            glColor3f(c.r, c.g, c.b);
            if (ruler->m_nList != 0) glCallList(ruler->m_nList);
            glEnable(GL_LIGHTING);
        }
        glCallList(m_doc.m_nPreviewList);
        if (m_bUseStrips) m_strips.Draw();
        glPopMatrix();
    }
    // Every drawing command is complete before the frame is swapped or read back.
    glFinish();
    glFlush();
    busy = false;
}

void CGLView::RebuildMesh() {
    // The time includes the glFinish below, so list compilation and upload are counted.
    const auto start = std::chrono::steady_clock::now();
    bool closedSurface = false;
    GlMeshSink sink(m_doc.m_nPreviewList, m_bUseStrips ? &m_strips : nullptr);
    GlRulerSink rulerSink;
    // With no builder, closedSurface stays false, and the pending flag is still cleared.
    if (m_buildMesh) m_buildMesh(sink, rulerSink, closedSurface);
    // Only closed surfaces drop back faces; an open one shows its back faces with the back
    // materials.
    if (closedSurface) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glFinish();
    m_dLastRebuildMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m_bMeshPending = false;
}

void CGLView::OnUpdate() {
    // Before the window is on screen there is no context: the first paint builds.
    m_bMeshPending = true;
    if (MakeCurrent()) RebuildMesh();
    Refresh(false);
}

void CGLView::Repaint() {
    // Update paints at once rather than waiting for the event loop.
    Refresh(false);
    Update();
}

void CGLView::ToggleSmoothing() {
    // The flag flips even with no context; InitGL applies it when the context is first made.
    m_bSmooth = !m_bSmooth;
    if (MakeCurrent()) glShadeModel(m_bSmooth ? GL_SMOOTH : GL_FLAT);
    Refresh(false);
}

void CGLView::ResetGLState() {
    // Applies whatever m_look holds now. With no context yet, the first MakeCurrent applies it
    // anyway.
    if (MakeCurrent()) InitGL(m_look.background);
    Refresh(false);
}

void CGLView::OnPaint(wxPaintEvent&) {
    // The paint DC is created before any early return, as wxWidgets requires in a paint handler.
    wxPaintDC dc(this);
    if (!MakeCurrent()) return;
    if (m_bMeshPending) RebuildMesh();
    RenderPass();
    SwapBuffers();
    ++m_nFramesShown;
    // Recorded for IsPictureCurrent, in logical units like m_client.
    m_shownSize = m_client;
}

void CGLView::OnSize(wxSizeEvent& event) {
    event.Skip();
    m_client = event.GetSize();
    Resize();
}

void CGLView::Resize() {
    m_pixels = DevicePixels(m_client.x, m_client.y, GetContentScaleFactor());
    // A zero height leaves the camera's aspect as it was.
    if (m_pixels.height > 0) m_camera.Resize(m_pixels.width, m_pixels.height);
    // The context-ready check keeps size events from creating the context; until it exists,
    // MakeCurrent sets the viewport itself.
    if (m_bContextReady && MakeCurrent()) {
        glViewport(0, 0, m_pixels.width, m_pixels.height);
        SetProjection();
    }
}

void CGLView::OnMouseDown(wxMouseEvent& event) {
    // Focus lets the arrow and Home keys reach the view. The capture keeps motion coming when the
    // mouse leaves the window.
    SetFocus();
    if (!HasCapture()) CaptureMouse();
    m_ptLast = event.GetPosition();
    // The zoom cursor holds while the right button drags: the view has the capture.
    SetCursor(event.RightDown() ? m_zoomCursor : m_rotateCursor);
}

void CGLView::OnMouseUp(wxMouseEvent&) {
    // Only a drag that this view started ends here.
    if (!HasCapture()) return;
    m_ptLast = wxPoint(-1, -1);
    ReleaseMouse();
    SetCursor(m_rotateCursor);
}

// The system already took the capture away, so there is nothing to release.
void CGLView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_ptLast = wxPoint(-1, -1);
    SetCursor(m_rotateCursor);
}

void CGLView::OnMotion(wxMouseEvent& event) {
    if (!HasCapture()) return;
    const wxPoint p = event.GetPosition();
    const DragButtons buttons =
        DragButtonsOf({event.LeftIsDown(), event.RightIsDown(), event.MiddleIsDown(),
                       event.ShiftDown(), event.ControlDown()});
    // Deltas are taken from the last point: a move from (100, 50) to (110, 45) passes dx 10 and dy
    // -5.
    if (m_camera.Drag(buttons, p.x - m_ptLast.x, p.y - m_ptLast.y) && MakeCurrent()) {
        SetProjection();
    }
    // The point advances even when Drag ignored the move, so a later drag step does not jump.
    m_ptLast = p;
    // Turning changes only the model-view matrix of the next pass, so it repaints whether or not
    // the projection changed.
    Refresh(false);
}

void CGLView::OnKeyDown(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    // Home with a modifier stays the accelerators'.
    const bool home = code == WXK_HOME && !event.HasAnyModifiers();
    const PreviewKey key = code == WXK_UP     ? PreviewKey::Up
                           : code == WXK_DOWN ? PreviewKey::Down
                           : home             ? PreviewKey::Home
                                              : PreviewKey::Other;
    switch (m_camera.PressKey(key)) {
        case PreviewKeyEffect::ShowRotation:
            m_prompter.ShowMessage(m_camera.RotationText(), MessageIcon::None);
            break;
        case PreviewKeyEffect::MovedAway:
            CameraMoved();
            break;
        case PreviewKeyEffect::Nothing:
            break;
        case PreviewKeyEffect::NotHandled:
            event.Skip();  // left for the accelerators of the main window
            break;
    }
}

void CGLView::OnWheel(wxMouseEvent& event) {
    // Only the vertical wheel zooms; a tilt or a sideways scroll is not ours.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    // Partial notches are carried in m_wheel, so an event that completes no notch passes zero.
    if (m_camera.Wheel(m_wheel.Add(event.GetWheelRotation(), event.GetWheelDelta()))) {
        CameraMoved();
    }
}

void CGLView::ResetView() {
    m_camera.Reset();
    CameraMoved();
}

void CGLView::CameraMoved() {
    // Without a context, the first MakeCurrent sets the projection from the camera.
    if (MakeCurrent()) SetProjection();
    Refresh(false);
}

std::optional<wxImage> CGLView::RenderImage(const wxSize& size) {
    // Needs a positive size, a current context and framebuffer-object support.
    if (size.x <= 0 || size.y <= 0 || !MakeCurrent() || !HasFramebufferObjects()) {
        return std::nullopt;
    }
    // The off-screen pass draws the document's list, so a pending rebuild is done first.
    if (m_bMeshPending) RebuildMesh();
    // The size is multiplied in size_t, three bytes per pixel.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x) * size.y * 3);
    bool rendered = false;
    {
        // The inner scope destroys the target, which rebinds the window's framebuffer, before the
        // screen state is restored.
        OffscreenTarget target(size.x, size.y);
        if (target.IsComplete()) {
            glViewport(0, 0, size.x, size.y);
            InitGL(0xFFFFFF);
            RenderPass();
            // Rows are packed tightly: with the default alignment of 4, a 101-pixel row of 303
            // bytes would be padded to 304, and the copy below would drift.
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
            rendered = true;
        }
    }
    // Back to the screen's own background and size.
    glViewport(0, 0, m_pixels.width, m_pixels.height);
    // InitGL runs again even on failure, because the white background was only set when the target
    // was complete.
    InitGL(m_look.background);
    if (!rendered) return std::nullopt;
    wxImage image(size.x, size.y, false);
    unsigned char* out = image.GetData();
    const std::size_t row = static_cast<std::size_t>(size.x) * 3;
    // OpenGL's rows run bottom-up.
    for (int y = 0; y < size.y; ++y) {
        // For a height of 3, image row 0 comes from GL row 2.
        std::memcpy(out + row * y, pixels.data() + row * (size.y - 1 - y), row);
    }
    return image;
}

std::optional<PixelRect> CGLView::RenderPrintPage(wxDC& dc, const wxSize& pagePixels,
                                                  bool preview) {
    if (pagePixels.x <= 0 || pagePixels.y <= 0 || !MakeCurrent()) return std::nullopt;
    GLint maxSide = 0;
    // A query that yields nothing falls back to a 4096-pixel side.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_EXT, &maxSide);
    const PixelSize page{pagePixels.x, pagePixels.y};
    const PixelSize size = PrintImageSize(m_pixels, page, preview, maxSide > 0 ? maxSide : 4096);
    const std::optional<wxImage> image = RenderImage(wxSize(size.width, size.height));
    if (!image) return std::nullopt;
    const PixelRect target = PrintTargetRect(size, page);
    // The page is laid out in printer pixels; a preview's DC is smaller, so
    // the picture is scaled to the DC's own pixels before it is drawn.
    const wxSize dcSize = dc.GetSize();
    const double sx = static_cast<double>(dcSize.x) / page.width;
    const double sy = static_cast<double>(dcSize.y) / page.height;
    // A page of 4800 x 6600 printer pixels previewed on a 480 x 660 DC gives sx = sy = 0.1, so a
    // 4800-wide target is drawn 480 wide. Each side is rounded and kept at least 1.
    const int width = std::max(1, static_cast<int>(target.width * sx + 0.5));
    const int height = std::max(1, static_cast<int>(target.height * sy + 0.5));
    const wxImage scaled = image->GetWidth() == width && image->GetHeight() == height
                               ? *image
                               : image->Scale(width, height, wxIMAGE_QUALITY_BILINEAR);
    // A unit user scale makes the bitmap land in the DC's device pixels computed above.
    dc.SetUserScale(1.0, 1.0);
    dc.DrawBitmap(wxBitmap(scaled), static_cast<int>(target.x * sx + 0.5),
                  static_cast<int>(target.y * sy + 0.5));
    // The rectangle is in page pixels, not in the DC's pixels.
    return target;
}

// The lambda holds this, so the printout must not outlive the view.
std::unique_ptr<wxPrintout> CGLView::CreatePrintout() {
    // A failed off-screen setup prints an empty page, quietly.
    return std::make_unique<OnePagePrintout>(
        [this](wxDC& dc, wxSize page, bool preview) { RenderPrintPage(dc, page, preview); });
}

}  // namespace orvanel
