/*
 * Measures a sampled profile outline and derives the cut list and stored inputs from it. Outer
 * volume comes from summing the frustums that each segment sweeps about the axis. Capacity and the
 * inner wall come from GEOS: the area the curve closes with the axis, minus a band of wall
 * thickness along the curve, is clipped between rim and floor and revolved, and an offset of the
 * curve kept inside that area gives the inner wall. CutRings measures first, then reads each
 * ring's outer and inner radii from the outline and inner wall within its height band. The inputs
 * are read from and written to the "Measures" section, and a stored value that does not parse or
 * is out of range falls back to its default.
 */
#include "measure/vessel_measures.h"

#include <geos_c.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>

namespace orvanel {

namespace {

// GEOS through its reentrant interface: one context a call, every geometry
// owned by a unique_ptr. GEOS answers an allocation failure, and the rare
// robustness failure of an overlay, with null; neither leaves a figure to show.
class Geos {
public:
    // A null context is reported as std::bad_alloc, like every other null GEOS result here.
    Geos() : m_ctx(GEOS_init_r()) {
        if (m_ctx == nullptr) throw std::bad_alloc();
        // The default handlers print; a failure shows as a null result instead.
        GEOSContext_setErrorMessageHandler_r(m_ctx, nullptr, nullptr);
        GEOSContext_setNoticeMessageHandler_r(m_ctx, nullptr, nullptr);
    }
    // Every Geom must die before the context; in HollowOut the Geos object is declared before all
    // geometries, so reverse destruction order ensures that.
    ~Geos() { GEOS_finish_r(m_ctx); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    // The reentrant destroy call needs the context, so each deleter carries it.
    struct Deleter {
        GEOSContextHandle_t ctx;
        void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(ctx, g); }
    };
    using Geom = std::unique_ptr<GEOSGeometry, Deleter>;
    struct ParamsDeleter {
        GEOSContextHandle_t ctx;
        void operator()(GEOSMakeValidParams* p) const { GEOSMakeValidParams_destroy_r(ctx, p); }
    };

    GEOSContextHandle_t operator*() const { return m_ctx; }

    // Wrapping each GEOS call in Own means a step either yields an owned geometry or throws, so
    // later steps never see null.
    Geom Own(GEOSGeometry* g) const {
        if (g == nullptr) throw std::bad_alloc();
        return Geom(g, Deleter{m_ctx});
    }

    // Coordinates are packed as interleaved x,y with no z and no m; the returned sequence is
    // handed to a create call that takes ownership of it.
    GEOSCoordSequence* Sequence(std::span<const OutlinePoint> points) const {
        std::vector<double> xy;
        xy.reserve(points.size() * 2);
        for (const OutlinePoint& p : points) {
            xy.push_back(p.x);
            xy.push_back(p.y);
        }
        GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(
            m_ctx, xy.data(), static_cast<unsigned>(points.size()), 0, 0);
        if (seq == nullptr) throw std::bad_alloc();
        return seq;
    }

    Geom Line(std::span<const OutlinePoint> points) const {
        return Own(GEOSGeom_createLineString_r(m_ctx, Sequence(points)));
    }

    // A polygon from a ring that closes by itself, made valid: a profile may
    // cross itself, and the overlays need a valid area.
    Geom ValidPolygon(std::vector<OutlinePoint> ring) const {
        // Repeating the first point closes the ring; the input must hold at least one point.
        ring.push_back(ring.front());
        GEOSGeometry* shell = GEOSGeom_createLinearRing_r(m_ctx, Sequence(ring));
        if (shell == nullptr) throw std::bad_alloc();
        // The raw polygon lives only until MakeValid has built its valid copy.
        const Geom polygon = Own(GEOSGeom_createPolygon_r(m_ctx, shell, nullptr, 0));
        const std::unique_ptr<GEOSMakeValidParams, ParamsDeleter> params(
            GEOSMakeValidParams_create_r(m_ctx), ParamsDeleter{m_ctx});
        if (!params) throw std::bad_alloc();
        // Only the area counts: a fold of zero width is no part of it.
        GEOSMakeValidParams_setMethod_r(m_ctx, params.get(), GEOS_MAKE_VALID_STRUCTURE);
        // Collapsed parts are dropped rather than kept as lines or points, so only polygons reach
        // the overlays.
        GEOSMakeValidParams_setKeepCollapsed_r(m_ctx, params.get(), 0);
        return Own(GEOSMakeValidWithParams_r(m_ctx, polygon.get(), params.get()));
    }

    // Calls visit(const GEOSGeometry*) for every part of `g` of the given type.
    template <class Visit>
    void ForEachPart(const GEOSGeometry* g, int type, Visit&& visit) const {
        // A matching geometry is visited whole; otherwise its parts are searched depth-first, in
        // order.
        if (GEOSGeomTypeId_r(m_ctx, g) == type) {
            visit(g);
            return;
        }
        const int n = GEOSGetNumGeometries_r(m_ctx, g);
        for (int i = 0; i < n; ++i) ForEachPart(GEOSGetGeometryN_r(m_ctx, g, i), type, visit);
    }

    std::vector<OutlinePoint> Points(const GEOSGeometry* g) const {
        const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m_ctx, g);
        unsigned n = 0;
        // A failed size query is reported as std::bad_alloc like other GEOS failures.
        if (seq == nullptr || !GEOSCoordSeq_getSize_r(m_ctx, seq, &n)) throw std::bad_alloc();
        std::vector<OutlinePoint> points(n);
        for (unsigned i = 0; i < n; ++i) {
            GEOSCoordSeq_getXY_r(m_ctx, seq, i, &points[i].x, &points[i].y);
        }
        return points;
    }

private:
    GEOSContextHandle_t m_ctx;
};

// The volume of revolution about the axis swept by a polyline, closed to the
// axis by horizontal lines (or by itself when `closed`), in cubic millimetres.
double RevolvedVolume(std::span<const OutlinePoint> p, bool closed) {
    // A segment from a to b sweeps a frustum of volume π/3·(a.x²+a.x·b.x+b.x²)·(b.y−a.y); e.g.
    // x=10 from y=0 to 30 gives π/3·300·30 = 3000π ≈ 9425 mm³, a cylinder. Horizontal closing
    // lines to the axis have zero height change and add nothing.
    double sum = 0;
    auto add = [&](const OutlinePoint& a, const OutlinePoint& b) {
        sum += (a.x * a.x + a.x * b.x + b.x * b.x) * (b.y - a.y);
    };
    for (std::size_t i = 1; i < p.size(); ++i) add(p[i - 1], p[i]);
    if (closed && p.size() > 1) add(p.back(), p.front());
    // Signed height changes let a closed contour's outward and return parts cancel, and abs makes
    // the direction of travel irrelevant.
    return std::abs(std::numbers::pi / 3 * sum);
}

// Each polygon counts its exterior ring minus its holes, so a cavity split into several pieces
// sums them all.
double RevolvedVolume(const Geos& geos, const GEOSGeometry* area) {
    double volume = 0;
    geos.ForEachPart(area, GEOS_POLYGON, [&](const GEOSGeometry* polygon) {
        volume += RevolvedVolume(geos.Points(GEOSGetExteriorRing_r(*geos, polygon)), true);
        const int holes = GEOSGetNumInteriorRings_r(*geos, polygon);
        for (int i = 0; i < holes; ++i) {
            volume -= RevolvedVolume(geos.Points(GEOSGetInteriorRingN_r(*geos, polygon, i)), true);
        }
    });
    return volume;
}

// Shoelace formula; the index wraps, so the ring need not repeat its first point. Box(0,0,1,1)
// gives 2/2 = 1, positive.
double SignedArea(std::span<const OutlinePoint> ring) {
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const OutlinePoint& a = ring[i];
        const OutlinePoint& b = ring[(i + 1) % ring.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

// Four corners without repeating the first; ValidPolygon closes it.
std::vector<OutlinePoint> Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

constexpr double kMm3PerMl = 1000.0;

struct Cavity {
    double volumeMl = 0;
    std::vector<std::vector<OutlinePoint>> innerWall;
};

// The inner wall and the cavity of an open profile. The area the curve
// closes with the axis, less the band of the wall's thickness along the
// curve, is what lies inside the inner wall; the floor and the rim's height
// bound it below and above.
Cavity HollowOut(const ProfileOutline& outline, double wall, double rimY, double floorY) {
    // The ring drops from each end of the curve to the axis at that end's height, enclosing the
    // area between curve and axis.
    const std::vector<OutlinePoint>& curve = outline.points;
    std::vector<OutlinePoint> ring = curve;
    ring.push_back({0, curve.back().y});
    ring.push_back({0, curve.front().y});

    // Declared before every geometry so it outlives them all.
    Geos geos;
    const Geos::Geom line = geos.Line(curve);
    const Geos::Geom inside = geos.ValidPolygon(ring);
    // Flat caps stop the band square at the curve's ends; it reaches wall on both sides, and only
    // the inner half matters once it is subtracted from the inside area.
    const Geos::Geom band = geos.Own(GEOSBufferWithStyle_r(
        *geos, line.get(), wall, 16, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_ROUND, 5.0));
    Cavity cavity;
    // y grows downwards, so the floor must lie below the rim; otherwise the capacity stays 0.
    if (floorY > rimY) {
        // The box reaches 1 mm past the widest point, so it clips by height only.
        const double right = std::max(std::abs(outline.left), std::abs(outline.right)) + 1;
        const Geos::Geom levels = geos.ValidPolygon(Box(0, rimY, right, floorY));
        const Geos::Geom hollow = geos.Own(GEOSDifference_r(*geos, inside.get(), band.get()));
        const Geos::Geom bounded = geos.Own(GEOSIntersection_r(*geos, hollow.get(), levels.get()));
        cavity.volumeMl = RevolvedVolume(geos, bounded.get()) / kMm3PerMl;
    }

    // GEOS offsets to the left for a positive distance; the axis lies to the
    // left of the curve when the area it closes runs anticlockwise.
    const double side = SignedArea(ring) >= 0 ? wall : -wall;
    const Geos::Geom offset =
        geos.Own(GEOSOffsetCurve_r(*geos, line.get(), side, 16, GEOSBUF_JOIN_ROUND, 5.0));
    // Parts of the offset beyond the axis or past the curve's ends are dropped.
    const Geos::Geom kept = geos.Own(GEOSIntersection_r(*geos, offset.get(), inside.get()));
    // The intersection may split the offset into touching pieces; merging joins them into as few
    // polylines as possible.
    const Geos::Geom merged = geos.Own(GEOSLineMerge_r(*geos, kept.get()));
    geos.ForEachPart(merged.get(), GEOS_LINESTRING, [&](const GEOSGeometry* part) {
        std::vector<OutlinePoint> points = geos.Points(part);
        // Pieces of fewer than two points would draw nothing.
        if (points.size() >= 2) cavity.innerWall.push_back(std::move(points));
    });
    return cavity;
}

VesselMeasures Measure(const ProfileOutline& outline, const MeasureInputs& inputs) {
    const std::vector<OutlinePoint>& p = outline.points;
    VesselMeasures m;
    m.closed = outline.closed;
    m.heightMm = outline.Height();
    // The larger distance from the axis on either side sets the diameter.
    m.maxDiameterMm = 2 * std::max(std::abs(outline.left), std::abs(outline.right));
    // An open curve is not closed, since its horizontal closures to the axis add no volume.
    m.outerVolumeMl = RevolvedVolume(p, outline.closed) / kMm3PerMl;
    m.footYMm = outline.bottom;
    // A closed profile is solid: all of its volume is material and its capacity stays empty.
    if (outline.closed) {
        m.rimYMm = outline.top;
        m.floorYMm = outline.bottom;
        m.materialMl = m.outerVolumeMl;
    } else {
        // The end with the smaller y is the higher one; on a tie the first point is the rim.
        const OutlinePoint& rim = p.back().y < p.front().y ? p.back() : p.front();
        m.rimDiameterMm = 2 * std::abs(rim.x);
        m.rimYMm = rim.y;
        // The floor sits baseMm above the foot; e.g. foot y=0 and base 8 give floor y=−8.
        m.floorYMm = m.footYMm - inputs.baseMm;
        double capacity = 0;
        // With no wall or fewer than two points the capacity is 0, not empty.
        if (inputs.wallMm > 0 && p.size() >= 2) {
            Cavity cavity = HollowOut(outline, inputs.wallMm, m.rimYMm, m.floorYMm);
            capacity = cavity.volumeMl;
            m.innerWall = std::move(cavity.innerWall);
        }
        m.capacityMl = capacity;
        m.materialMl = m.outerVolumeMl - capacity;
    }
    // A millilitre is a cubic centimetre, so millilitres times g/cm³ gives grams.
    m.weightG = m.materialMl * inputs.densityGPerCm3;
    // Shrinkage 12% gives 0.88, so a fired height of 176 mm needs 200 mm thrown; within the stored
    // range of 0–50 the divisor stays at 0.5 or more.
    const double throwing = 1 - inputs.shrinkagePct / 100;
    m.throwingHeightMm = m.heightMm / throwing;
    m.throwingMaxDiameterMm = m.maxDiameterMm / throwing;
    return m;
}

// The smallest and largest x of the polylines' parts between the heights
// top and bottom (y, growing downwards); none when no part reaches them.
struct Extent {
    // lo above hi marks an empty extent until the first Add.
    double lo = INFINITY;
    double hi = -INFINITY;
    bool Found() const { return lo <= hi; }
    void Add(double x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
};

// Each segment overlapping the band adds its x at the band's edges, clamped to its ends; e.g.
// (10,0)→(20,10) in band 2..4 adds 12 and 14. Since x is linear along a segment, those are its
// extremes within the band.
void AddBand(Extent& extent, std::span<const OutlinePoint> p, bool closed, double top,
             double bottom) {
    auto clip = [&](const OutlinePoint& a, const OutlinePoint& b) {
        // Segments wholly above or below the band add nothing; touching an edge counts.
        if (std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) return;
        if (a.y == b.y) {
            extent.Add(a.x);
            extent.Add(b.x);
            return;
        }
        auto at = [&](double y) {
            const double t = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
            return a.x + (b.x - a.x) * t;
        };
        extent.Add(at(top));
        extent.Add(at(bottom));
    };
    // A lone point is treated as a zero-length horizontal segment.
    if (p.size() == 1) clip(p[0], p[0]);
    for (std::size_t i = 1; i < p.size(); ++i) clip(p[i - 1], p[i]);
    if (closed && p.size() > 2) clip(p.back(), p.front());
}

// A band's share of a millimetre: a last ring thinner than this is rounding.
constexpr double kRingSlackMm = 1e-6;

Ring CutRing(int number, double bottom, double top, double outerRadius, double innerRadius,
             const RingInputs& in) {
    // Half the central angle of one segment; 12 segments give 15°, which is also the miter.
    const double half = std::numbers::pi / in.segments;
    Ring r;
    r.number = number;
    r.bottomMm = bottom;
    r.topMm = top;
    r.outerDiameterMm = 2 * outerRadius;
    r.innerDiameterMm = 2 * innerRadius;
    r.segments = in.segments;
    r.miterDeg = 180.0 / in.segments;
    // The outer edge uses tan so the polygon encloses the outer circle; 12 segments at radius 50
    // give 2·50·0.268 ≈ 26.8 mm.
    r.outerLengthMm = 2 * outerRadius * std::tan(half);
    r.innerLengthMm = 2 * innerRadius * std::sin(half);
    // The width runs from the outer radius in to the inner polygon's apothem.
    r.widthMm = outerRadius - innerRadius * std::cos(half);
    // Segments times the mean of the outer and inner edges, plus one kerf per segment.
    r.boardLengthMm =
        in.segments * (r.outerLengthMm + r.innerLengthMm) / 2 + in.segments * in.kerfMm;
    return r;
}

// Densities in g/cm³; the panel's list follows this order.
constexpr std::array kMaterials{
    Material{"Maple", 0.70},    Material{"Cherry", 0.58}, Material{"Walnut", 0.64},
    Material{"Oak", 0.75},      Material{"Ash", 0.68},    Material{"Beech", 0.72},
    Material{"Birch", 0.67},    Material{"Pine", 0.50},   Material{"Stoneware", 2.3},
    Material{"Porcelain", 2.4}, Material{"Custom", 0.0},
};

namespace keys {
constexpr std::string_view kSection = "Measures";
constexpr std::string_view kWall = "Wall";
constexpr std::string_view kBase = "Base";
constexpr std::string_view kMaterial = "Material";
constexpr std::string_view kDensity = "Density";
constexpr std::string_view kShrinkage = "Shrinkage";
constexpr std::string_view kRingHeight = "RingHeight";
constexpr std::string_view kSegments = "Segments";
constexpr std::string_view kMargin = "Margin";
constexpr std::string_view kKerf = "Kerf";
}  // namespace keys

// The whole text must parse and lie in the range; partial text like "3mm" or an out-of-range value
// gives the fallback.
double ReadDouble(SettingsStore& store, std::string_view key, double fallback, DoubleRange range) {
    const std::string text = store.GetString(keys::kSection, key, "");
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !range.Contains(value)) {
        return fallback;
    }
    return value;
}

void WriteDouble(SettingsStore& store, std::string_view key, double value) {
    std::array<char, 64> buffer{};
    // to_chars writes the shortest text that from_chars reads back to the same double, and 64
    // characters hold any double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    store.WriteString(keys::kSection, key, std::string_view(buffer.data(), result.ptr));
}

}  // namespace

std::optional<VesselMeasures> MeasureVessel(const CTavrinEditorDoc& doc, const UnitSystem& units,
                                            const MeasureInputs& inputs) {
    const std::optional<ProfileOutline> outline = SampleProfileOutline(doc, kMeasureSteps, units);
    if (!outline) return std::nullopt;
    return Measure(*outline, inputs);
}

std::span<const Material> Materials() { return kMaterials; }

// The rings come from the same sampling and measures as the panel, so their heights match its
// figures.
std::vector<Ring> CutRings(const CTavrinEditorDoc& doc, const UnitSystem& units,
                           const MeasureInputs& inputs, const RingInputs& in) {
    const std::optional<ProfileOutline> outline = SampleProfileOutline(doc, kMeasureSteps, units);
    if (!outline) return {};
    const VesselMeasures m = Measure(*outline, inputs);
    std::vector<Ring> rings;
    // Written as negations so NaN heights are refused too.
    if (!(m.heightMm > 0) || !(in.ringHeightMm > 0) || in.segments < 1) return rings;
    const int count =
        std::max(1, static_cast<int>(std::ceil((m.heightMm - kRingSlackMm) / in.ringHeightMm)));
    rings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double bottom = i * in.ringHeightMm;
        const double top = i + 1 == count ? m.heightMm : (i + 1) * in.ringHeightMm;
        // Heights above the foot become editor y, which grows downwards.
        const double yTop = m.footYMm - top;
        const double yBottom = m.footYMm - bottom;
        Extent outer;
        AddBand(outer, outline->points, outline->closed, yTop, yBottom);
        const double outerRadius = outer.hi + in.marginMm;
        // The hole: a closed profile's own inside; an open one's inner wall,
        // above the floor only.
        Extent inner;
        if (outline->closed) {
            inner = outer;
        } else if (yBottom <= m.floorYMm + kRingSlackMm) {
            for (const std::vector<OutlinePoint>& wall : m.innerWall) {
                AddBand(inner, wall, false, yTop, yBottom);
            }
        }
        // A missing or negative inner radius becomes 0, giving a disc.
        double innerRadius = inner.Found() ? inner.lo - in.marginMm : 0;
        if (innerRadius <= 0) innerRadius = 0;
        rings.push_back(CutRing(i + 1, bottom, top, outerRadius, innerRadius, in));
    }
    return rings;
}

// The header's column order matches the row order below; ring number and segments are written as
// integers.
std::string RingsCsv(std::span<const Ring> rings) {
    std::string csv =
        "ring,bottom_mm,top_mm,outer_diameter_mm,inner_diameter_mm,segments,miter_deg,"
        "outer_length_mm,inner_length_mm,width_mm,board_length_mm\n";
    for (const Ring& r : rings) {
        csv += std::to_string(r.number);
        for (const double v : {r.bottomMm, r.topMm, r.outerDiameterMm, r.innerDiameterMm}) {
            csv += ',';
            csv += FixedText(v, 2);
        }
        csv += ',';
        csv += std::to_string(r.segments);
        for (const double v :
             {r.miterDeg, r.outerLengthMm, r.innerLengthMm, r.widthMm, r.boardLengthMm}) {
            csv += ',';
            csv += FixedText(v, 2);
        }
        csv += '\n';
    }
    return csv;
}

StoredMeasureInputs ReadMeasureInputs(SettingsStore& store) {
    using namespace keys;
    // The defaults are the fallbacks for each value read.
    const StoredMeasureInputs d;
    StoredMeasureInputs s;
    s.measure.wallMm = ReadDouble(store, kWall, d.measure.wallMm, kWallRangeMm);
    s.measure.baseMm = ReadDouble(store, kBase, d.measure.baseMm, kBaseRangeMm);
    s.measure.densityGPerCm3 = ReadDouble(store, kDensity, d.measure.densityGPerCm3, kDensityRange);
    s.measure.shrinkagePct = ReadDouble(store, kShrinkage, d.measure.shrinkagePct, kShrinkageRange);
    const std::string material = store.GetString(kSection, kMaterial, "");
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        // An unknown or missing name keeps the default index.
        if (kMaterials[i].name == material) s.materialIndex = static_cast<int>(i);
    }
    s.rings.ringHeightMm = ReadDouble(store, kRingHeight, d.rings.ringHeightMm, kRingHeightRangeMm);
    s.rings.segments = GetIntInRange(store, kSection, kSegments, d.rings.segments, kSegmentsRange);
    s.rings.marginMm = ReadDouble(store, kMargin, d.rings.marginMm, kMarginRangeMm);
    s.rings.kerfMm = ReadDouble(store, kKerf, d.rings.kerfMm, kKerfRangeMm);
    return s;
}

void WriteMeasureInputs(SettingsStore& store, const StoredMeasureInputs& s) {
    using namespace keys;
    WriteDouble(store, kWall, s.measure.wallMm);
    WriteDouble(store, kBase, s.measure.baseMm);
    WriteDouble(store, kDensity, s.measure.densityGPerCm3);
    WriteDouble(store, kShrinkage, s.measure.shrinkagePct);
    // An index outside the list writes nothing, leaving any stored name in place.
    if (s.materialIndex >= 0 && s.materialIndex < static_cast<int>(kMaterials.size())) {
        store.WriteString(kSection, kMaterial, kMaterials[s.materialIndex].name);
    }
    WriteDouble(store, kRingHeight, s.rings.ringHeightMm);
    store.WriteInt(kSection, kSegments, s.rings.segments);
    WriteDouble(store, kMargin, s.rings.marginMm);
    WriteDouble(store, kKerf, s.rings.kerfMm);
}

}  // namespace orvanel
