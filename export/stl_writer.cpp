#include "export/stl_writer.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "document/safe_file.h"
#include "editor/curve.h"
#include "export/number_text.h"
#include "preview/mesh.h"
#include "resources/strings.h"

namespace orvanel {

namespace {

struct Vec3 {
    float x, y, z;
};

struct Triangle {
    Vec3 normal;
    Vec3 v[3];
};

// The cross product of a triangle's sides, in double: the normal written is
// this one rounded once, whatever the size of the triangle.
struct Cross {
    double x, y, z;
    double LengthSquared() const { return x * x + y * y + z * z; }
};

Cross SideCross(const Vec3& a, const Vec3& b, const Vec3& c) {
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

// Whether a triangle has an area, from the square of its cross product: the
// square root is positive and finite exactly when the square is.
bool HasArea(double lengthSquared) {
    return lengthSquared > 0.0 && lengthSquared < std::numeric_limits<double>::infinity();
}

// The unit normal of a triangle, false when it has no area.
bool FacetNormal(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& n) {
    const Cross cross = SideCross(a, b, c);
    const double squared = cross.LengthSquared();
    if (!HasArea(squared)) return false;
    const double length = std::sqrt(squared);
    n = {static_cast<float>(cross.x / length), static_cast<float>(cross.y / length),
         static_cast<float>(cross.z / length)};
    return true;
}

// The surface of revolution, one band of triangles between two rows at a time.
class Surface {
public:
    Surface(std::vector<ProfileSample> samples, int sections)
        : m_samples(std::move(samples)), m_angles(sections), m_nSections(sections) {
        float bottom = std::numeric_limits<float>::lowest();
        for (const ProfileSample& s : m_samples) bottom = std::max(bottom, s.y);
        m_fBottom = bottom;
        // The faces go outwards when the curve, seen in the (radius, height)
        // plane and closed through the axis, runs clockwise: the integral of
        // r^2 dz is positive for a counter-clockwise run.
        double turn = 0.0;
        for (std::size_t i = 0; i + 1 < m_samples.size(); ++i) {
            const double r0 = m_samples[i].x, r1 = m_samples[i + 1].x;
            const double dz = double(Height(m_samples[i + 1])) - Height(m_samples[i]);
            turn += (r0 * r0 + r0 * r1 + r1 * r1) * dz;
        }
        m_bReverse = turn > 0.0;
    }

    int Bands() const { return static_cast<int>(m_samples.size()) - 1; }

    // Calls emit(const Triangle&) for every triangle with area between rows r
    // and r + 1.
    template <class Emit>
    void Band(int r, Emit&& emit) const {
        // Each quad's right side is the next one's left.
        Vec3 a = Vertex(r, 0), b = Vertex(r + 1, 0);
        for (int j = 0; j < m_nSections; ++j) {
            const int k = j + 1 < m_nSections ? j + 1 : 0;
            const Vec3 c = Vertex(r + 1, k), d = Vertex(r, k);
            Quad(a, b, c, d, emit);
            a = d, b = c;
        }
    }

    // The number of triangles Band(r) emits, without their normals.
    std::uint32_t BandTriangles(int r) const {
        std::uint32_t n = 0;
        Vec3 a = Vertex(r, 0), b = Vertex(r + 1, 0);
        for (int j = 0; j < m_nSections; ++j) {
            const int k = j + 1 < m_nSections ? j + 1 : 0;
            const Vec3 c = Vertex(r + 1, k), d = Vertex(r, k);
            // Either order of the corners gives the same length.
            n += HasArea(SideCross(a, b, c).LengthSquared());
            n += HasArea(SideCross(a, c, d).LengthSquared());
            a = d, b = c;
        }
        return n;
    }

private:
    float Height(const ProfileSample& s) const { return m_fBottom - s.y; }

    Vec3 Vertex(int r, int j) const {
        const ProfileSample& s = m_samples[static_cast<std::size_t>(r)];
        const std::size_t col = static_cast<std::size_t>(j);
        // A point on the axis is one corner of every triangle around it;
        // the products' zeros would carry the signs of cos and sin, and
        // readers that match corners by their bytes would find four corners
        // and an open edge between each two. Adding zero makes -0 into 0.
        return {s.x * m_angles.cos[col] + 0.0f, s.x * m_angles.sin[col] + 0.0f, Height(s)};
    }

    void Corners(const Vec3& a, const Vec3& b, const Vec3& c, Triangle& t) const {
        if (m_bReverse) {
            t.v[0] = a, t.v[1] = c, t.v[2] = b;
        } else {
            t.v[0] = a, t.v[1] = b, t.v[2] = c;
        }
    }

    // The triangles abc and acd; the two normals of a quad are divided out
    // side by side, each lane rounded as on its own.
    template <class Emit>
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Emit& emit) const {
        Triangle t[2];
        Corners(a, b, c, t[0]);
        Corners(a, c, d, t[1]);
        const Cross x0 = SideCross(t[0].v[0], t[0].v[1], t[0].v[2]);
        const Cross x1 = SideCross(t[1].v[0], t[1].v[1], t[1].v[2]);
        const double s0 = x0.LengthSquared(), s1 = x1.LengthSquared();
        const bool area0 = HasArea(s0), area1 = HasArea(s1);
        if (area0 && area1) {
            using Pair = double __attribute__((vector_size(16)));
            const Pair length = {std::sqrt(s0), std::sqrt(s1)};
            const Pair nx = Pair{x0.x, x1.x} / length, ny = Pair{x0.y, x1.y} / length,
                       nz = Pair{x0.z, x1.z} / length;
            for (int i = 0; i < 2; ++i) {
                t[i].normal = {static_cast<float>(nx[i]), static_cast<float>(ny[i]),
                               static_cast<float>(nz[i])};
                emit(t[i]);
            }
            return;
        }
        if (area0 && FacetNormal(t[0].v[0], t[0].v[1], t[0].v[2], t[0].normal)) emit(t[0]);
        if (area1 && FacetNormal(t[1].v[0], t[1].v[1], t[1].v[2], t[1].normal)) emit(t[1]);
    }

    std::vector<ProfileSample> m_samples;
    SectionAngles m_angles;
    int m_nSections;
    float m_fBottom = 0.0f;
    bool m_bReverse = false;
};

constexpr std::size_t kHeaderBytes = 84;
constexpr std::size_t kFacetBytes = 50;

void PutUint32(char* out, std::uint32_t bits) {
    out[0] = static_cast<char>(bits), out[1] = static_cast<char>(bits >> 8);
    out[2] = static_cast<char>(bits >> 16), out[3] = static_cast<char>(bits >> 24);
}

// A binary facet: the normal, the three corners as little-endian floats, and
// two bytes of attributes that are zero. Returns the end of what it wrote.
char* PutFacet(char* out, const Triangle& t) {
    static_assert(sizeof(Triangle) == 48);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &t, sizeof(Triangle));
    } else {
        const float* values = &t.normal.x;
        for (int i = 0; i < 12; ++i)
            PutUint32(out + 4 * i, std::bit_cast<std::uint32_t>(values[i]));
    }
    out[48] = out[49] = 0;
    return out + kFacetBytes;
}

// Runs first() here and second() on a thread of its own, both to their end;
// where no thread can be had, second() runs here after first().
template <class First, class Second>
void SideBySide(First&& first, Second&& second) {
    std::thread other;
    try {
        other = std::thread(second);
    } catch (const std::system_error&) {
    }
    try {
        first();
    } catch (...) {
        if (other.joinable()) other.join();
        throw;
    }
    if (other.joinable()) {
        other.join();
    } else {
        second();
    }
}

// Below this many triangles a thread costs more than it saves.
constexpr std::uint64_t kThreadTriangles = 20000;

bool TwoCores() { return std::thread::hardware_concurrency() != 1; }

void PutText(std::string& out, const char* what, const Vec3& v) {
    out += what;
    AppendShortest(out, v.x);
    out += ' ';
    AppendShortest(out, v.y);
    out += ' ';
    AppendShortest(out, v.z);
    out += '\n';
}

constexpr std::size_t kFlushBytes = std::size_t{1} << 20;
// Binary facets are made this many bytes at a time, each share filled by two
// threads side by side, and written while the next one is made.
constexpr std::size_t kShareBytes = std::size_t{1} << 20;

// The number of triangles of each band, counted on two threads.
std::vector<std::uint32_t> CountTriangles(const Surface& surface) {
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(std::max(surface.Bands(), 0)));
    auto count = [&](int first, int last) {
        for (int r = first; r < last; ++r)
            counts[static_cast<std::size_t>(r)] = surface.BandTriangles(r);
    };
    const int bands = surface.Bands();
    if (bands > 1 && TwoCores()) {
        SideBySide([&] { count(0, bands / 2); }, [&] { count(bands / 2, bands); });
    } else {
        count(0, bands);
    }
    return counts;
}

void WriteText(CSafeFileWriter& file, const Surface& surface, const std::string& name) {
    std::string out;
    out.reserve(kFlushBytes + 4096);
    out += "solid " + name + "\n";
    for (int r = 0; r < surface.Bands(); ++r) {
        surface.Band(r, [&](const Triangle& t) {
            PutText(out, "  facet normal ", t.normal);
            out += "    outer loop\n";
            for (const Vec3& v : t.v) PutText(out, "      vertex ", v);
            out += "    endloop\n  endfacet\n";
        });
        if (out.size() >= kFlushBytes) {
            file.Write(out.data(), out.size());
            out.clear();
        }
    }
    out += "endsolid " + name + "\n";
    file.Write(out.data(), out.size());
}

char* PutBands(const Surface& surface, int first, int last, char* out) {
    for (int r = first; r < last; ++r)
        surface.Band(r, [&](const Triangle& t) { out = PutFacet(out, t); });
    return out;
}

void WriteBinary(CSafeFileWriter& file, const Surface& surface,
                 const std::vector<std::uint32_t>& counts, std::uint32_t total,
                 const std::string& name) {
    char header[kHeaderBytes] = {};
    const std::string title = "Orvanel " + name;
    std::memcpy(header, title.data(), std::min(title.size(), std::size_t{80}));
    PutUint32(header + 80, total);
    file.Write(header, kHeaderBytes);

    const int bands = static_cast<int>(counts.size());
    std::size_t capacity = kShareBytes;
    for (const std::uint32_t n : counts) capacity = std::max(capacity, n * kFacetBytes);
    std::unique_ptr<char[]> buffers[2] = {std::make_unique_for_overwrite<char[]>(capacity),
                                          std::make_unique_for_overwrite<char[]>(capacity)};
    const bool twoCores = TwoCores();
    std::size_t pending = 0;  // the bytes of the share made last, still to be written
    int current = 0;
    for (int first = 0; first < bands || pending > 0;) {
        // The next share: whole bands up to the buffer's size.
        int last = first;
        std::uint64_t triangles = 0;
        while (last < bands &&
               (triangles + counts[static_cast<std::size_t>(last)]) * kFacetBytes <= capacity) {
            triangles += counts[static_cast<std::size_t>(last++)];
        }
        // Its halves by triangles.
        int middle = first;
        std::uint64_t before = 0;
        while (middle < last &&
               2 * (before + counts[static_cast<std::size_t>(middle)]) <= triangles)
            before += counts[static_cast<std::size_t>(middle++)];
        char* const out = buffers[current].get();
        const char* const previous = buffers[1 - current].get();
        auto writePrevious = [&] {
            if (pending > 0) file.Write(previous, pending);
        };
        if (twoCores && triangles >= kThreadTriangles) {
            SideBySide(
                [&] {
                    writePrevious();
                    PutBands(surface, first, middle, out);
                },
                [&] { PutBands(surface, middle, last, out + before * kFacetBytes); });
        } else {
            writePrevious();
            PutBands(surface, first, last, out);
        }
        pending = static_cast<std::size_t>(triangles * kFacetBytes);
        current = 1 - current;
        first = last;
    }
}

}  // namespace

StlOptions StlOptions::Of(const CTavrinEditorDoc& doc) {
    StlOptions o;
    o.nSections = doc.m_nSections;
    o.nSteps = doc.m_nPreviewSteps;
    o.dUnitSize = doc.m_units.unitSize;
    return o;
}

ExportOutcome WriteStlFile(const CTavrinEditorDoc& doc, const std::filesystem::path& path,
                           const StlOptions& options, Prompter& prompter,
                           std::uint64_t* pTriangles) {
    if (!HasCurveSegments(doc.GetPointCount(), doc.IsClosed()) || options.nSections < 1 ||
        options.nSteps < 1) {
        prompter.ShowMessage(text::kNoSplineToExport);
        return ExportOutcome::Refused;
    }
    const RevolutionProfile profile{doc.GetHead(), doc.GetTail(), doc.GetPointCount(),
                                    doc.IsClosed(), options.nSteps};
    if (!EnclosesSolid(profile) && !prompter.AskYesNo(text::kStlNotClosed)) {
        return ExportOutcome::Refused;
    }
    std::uint64_t count = 0;
    try {
        // Exact segment ends: a curve that ends on the axis closes there, and
        // a closed curve's last row is its first.
        std::vector<ProfileSample> samples =
            SampleRevolutionProfile(profile, WalkDirection::FromHead, SegmentEnds::Exact);
        // STL has no unit of its own; printers' slicers read millimetres.
        if (options.dUnitSize != 1.0) {
            for (ProfileSample& s : samples) {
                s.x = static_cast<float>(s.x * options.dUnitSize);
                s.y = static_cast<float>(s.y * options.dUnitSize);
            }
        }
        const Surface surface(std::move(samples), options.nSections);
        // The count goes first into a binary file; each band's own count says
        // where its facets go, so that two threads can fill one buffer.
        const std::vector<std::uint32_t> counts = CountTriangles(surface);
        for (const std::uint32_t n : counts) count += n;
        if (!options.bAscii && count > std::numeric_limits<std::uint32_t>::max()) {
            prompter.ShowMessage(text::kTooManyTriangles);
            return ExportOutcome::Refused;
        }

        CSafeFileWriter file(path, doc.ExportRules());
        if (options.bAscii) {
            WriteText(file, surface, options.strSolidName);
        } else {
            WriteBinary(file, surface, counts, static_cast<std::uint32_t>(count),
                        options.strSolidName);
        }
        file.Commit();
    } catch (const CFileException& e) {
        prompter.ShowError(text::kErrorSaving, e.Reason());
        return ExportOutcome::Failed;
    } catch (const std::bad_alloc&) {
        prompter.ShowError(text::kErrorSaving, std::strerror(ENOMEM));
        return ExportOutcome::Failed;
    }
    if (pTriangles != nullptr) *pTriangles = count;
    return ExportOutcome::Written;
}

}  // namespace orvanel
