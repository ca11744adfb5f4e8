/*
 * Runs the program's batch mode. RunBatch checks that the first argument is a known command and
 * copies the rest into string views for Batch::Run, which picks a handler by the command word.
 * Each handler reads its options through Options, which takes --force wherever it stands. It then
 * opens the profile in a document built on read-only settings and a prompter that writes to the
 * error stream, and writes the export or prints the result. Bad values throw Refusal and unknown
 * options throw UsageError; RunBatch turns these into exit status 1 and 2. Options are read before
 * the profile is opened, so a bad command line fails before the file is touched.
 */
#include "app/batch.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "editor/curve.h"
#include "export/dxf_writer.h"
#include "export/field_text.h"
#include "export/pov_writer.h"
#include "export/stl_writer.h"
#include "export/svg_writer.h"
#include "export/template_pdf.h"
#include "export/vrml_writer.h"
#include "measure/vessel_measures.h"
#include "resources/strings.h"

namespace orvanel {

namespace {

// The factor multiplies the coordinates: any positive one will do.
constexpr IntRange kCommandLineFactorRange{1, INT_MAX};

// Printed after every UsageError and whenever the arguments name no batch command; UsageText hands
// it to the help, which appends the longer description.
constexpr std::string_view kUsage =
    "usage: orvanel [PROFILE.lum]\n"
    "       orvanel --info PROFILE.lum\n"
    "       orvanel --export-pov OUT PROFILE.lum [--normalised | --proportional-factor N]\n"
    "       orvanel --export-vrml OUT PROFILE.lum [--sections N] [--steps N]\n"
    "               [--smoothing-angle DEG] [--hole-radius N] [--flip-normals]\n"
    "               [--shininess F] [--transparency F]\n"
    "               [--diffuse RRGGBB] [--emissive RRGGBB] [--specular RRGGBB]\n"
    "       orvanel --export-stl OUT PROFILE.lum [--sections N] [--steps N] [--ascii]\n"
    "       orvanel --export-svg OUT PROFILE.lum [--steps N] [--mirror]\n"
    "       orvanel --export-dxf OUT PROFILE.lum [--steps N] [--mirror]\n"
    "       orvanel --export-template OUT.pdf PROFILE.lum [--paper a4|letter] [--mirror]\n"
    "       orvanel --measure PROFILE.lum [--wall MM] [--base MM] [--density G_PER_CM3]\n"
    "               [--shrinkage PCT] [--unit-size MM]\n"
    "       orvanel --cut-list PROFILE.lum --ring-height MM [--segments N] [--wall MM]\n"
    "               [--base MM] [--margin MM] [--kerf MM] [--unit-size MM]\n"
    "       orvanel --help | --version\n"
    "       every export also takes --force: an OUT marked read-only is replaced\n";

// Any argument that begins with '-' counts as an option, and an empty argument does not; --measure
// and --cut-list use this to refuse an option standing where the profile should be.
bool IsOption(std::string_view arg) { return !arg.empty() && arg.front() == '-'; }

// ParseColour throws this for anything but exactly six hexadecimal digits.
constexpr std::string_view kParseColour = "Please enter a colour as RRGGBB.";
// --measure shows this when MeasureVessel yields no measures, and --cut-list shows it when the
// points make no curve segment; both then return 1.
constexpr std::string_view kNoSplineToMeasure = "No spline to measure!";

// Messages go to the error stream; a question is answered Yes.
class BatchPrompter final : public Prompter {
public:
    explicit BatchPrompter(std::ostream& err) : m_err(err) {}
    // The icon and the caption are dropped; only the text reaches the stream.
    void ShowMessage(std::string_view text, MessageIcon, std::string_view) override {
        m_err << text << '\n';
    }
    void ShowError(std::string_view text, std::string_view reason) override {
        m_err << text << '\n' << reason << '\n';
    }
    // Every yes/no question takes its Yes branch, so the batch never stops to wait for input.
    bool AskYesNo(std::string_view text) override {
        m_err << text << '\n';
        return true;
    }

private:
    std::ostream& m_err;
};

// The batch never writes the user's settings back.
class ReadOnlySettings final : public SettingsStore {
public:
    explicit ReadOnlySettings(SettingsStore& store) : m_store(store) {}
    // Reads pass through to the stored settings, so values the window saved still supply the
    // defaults here.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) override {
        return m_store.GetInt(section, key, defaultValue);
    }
    // Writes are dropped, so whatever the document tries to save, the stored settings stay as they
    // were.
    void WriteInt(std::string_view, std::string_view, int) override {}
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) override {
        return m_store.GetString(section, key, defaultValue);
    }
    void WriteString(std::string_view, std::string_view, std::string_view) override {}

private:
    SettingsStore& m_store;
};

// A refusal with the program's text, or a command line that is not understood.
struct Refusal {
    // RunBatch prints a Refusal's text alone and returns 1; it prints a UsageError with the
    // program name and the usage, and returns 2.
    std::string text;
};
struct UsageError {
    std::string text;
};

// Command-line values are refused as the dialog refuses its fields, each
// with its own range.
int ParseInt(std::string_view s, IntRange range) {
    // When ReadIntField yields no value, its message is thrown as a Refusal, so the command fails
    // with status 1 and the field's own text.
    FieldRead<int> read = ReadIntField(s, range.lo, range.hi);
    if (!read.value) throw Refusal{read.message};
    return *read.value;
}

float ParseFloat(std::string_view s, FloatRange range) {
    FieldRead<float> read = ReadNumberField(s, range.lo, range.hi);
    if (!read.value) throw Refusal{read.message};
    return *read.value;
}

// A length or a factor held to a double range, with the message of a number
// field; the value is the typed decimals, not their nearest float.
double ParseDouble(std::string_view s, DoubleRange range) {
    // The float read only checks the text and its range; its value is the fallback if the exact
    // read below fails.
    FieldRead<float> read =
        ReadNumberField(s, static_cast<float>(range.lo), static_cast<float>(range.hi));
    if (!read.value) throw Refusal{read.message};
    std::string_view digits = s;
    // std::from_chars accepts neither leading blanks nor a plus sign, so leading spaces, tabs and
    // plus signs are stripped before the exact read.
    while (!digits.empty() &&
           (digits.front() == ' ' || digits.front() == '\t' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    double exact = *read.value;
    // On failure from_chars leaves exact untouched, so the float value stands; on success it holds
    // the typed decimals at double precision, e.g. 0.1 rather than the float's 0.100000001490116.
    std::from_chars(digits.data(), digits.data() + digits.size(), exact);
    // The bounds were rounded to float for the check, so a value can pass it and still lie outside
    // the double range: with hi 0.1, the text 0.1000000001 passes as the float 0.1f, reads exactly
    // as 0.1000000001, and is clamped back to 0.1.
    return std::clamp(exact, range.lo, range.hi);
}

// The range for --unit-size, used by both --measure and --cut-list.
constexpr DoubleRange kUnitSizeRange{kSmallestUnitSize, kLargestUnitSize};

Colour ParseColour(std::string_view s) {
    unsigned rgb = 0;
    // The text is read in base 16; the checks then demand exactly six characters, all of them
    // consumed. For example, ff8000 gives red 255, green 128 and blue 0, while ff80 and ff800g are
    // refused.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), rgb, 16);
    if (s.size() != 6 || ec != std::errc() || end != s.data() + s.size()) {
        throw Refusal{std::string(kParseColour)};
    }
    // Each cast keeps the low eight bits of its shift: bits 16 to 23 are red, 8 to 15 green, and 0
    // to 7 blue.
    return Rgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
               static_cast<std::uint8_t>(rgb));
}

// The options after the command's fixed arguments, one at a time; --force,
// which every export takes, is taken here.
class Options {
public:
    // Keeps a reference to the argument vector, which must outlive it; first is the index just
    // past the command's fixed arguments.
    Options(const std::vector<std::string_view>& args, std::size_t first)
        : m_args(args), m_next(first) {}
    // Skips and records any run of --force before the next option, so --force may appear anywhere
    // among the options and any number of times; a trailing --force is also recorded before this
    // returns false.
    bool Next(std::string_view& option) {
        while (m_next < m_args.size() && m_args[m_next] == "--force") {
            m_bForce = true;
            ++m_next;
        }
        if (m_next >= m_args.size()) return false;
        option = m_args[m_next++];
        return true;
    }
    // Reliable only once Next has returned false, because a --force later on the line is not seen
    // until Next reaches it.
    bool Force() const { return m_bForce; }
    // Takes the next argument as it stands, even if it is --force or another option: after
    // --steps, the word --ascii is read as the step count and ParseInt refuses it.
    std::string_view Value(std::string_view option) {
        if (m_next >= m_args.size()) throw UsageError{std::string(option) + " needs a value"};
        return m_args[m_next++];
    }

private:
    const std::vector<std::string_view>& m_args;
    std::size_t m_next;
    bool m_bForce = false;
};

// The members are built in declaration order, so m_settings and m_prompter exist before m_doc,
// whose constructor takes both.
class Batch {
public:
    Batch(std::ostream& out, std::ostream& err, SettingsStore& stored)
        : m_out(out), m_settings(stored), m_prompter(err), m_doc(m_settings, m_prompter) {}

    // args[0] is a word IsCommand accepted. --info takes exactly one profile. --measure and
    // --cut-list take the profile at args[1], with options from 2. Every export takes OUT at
    // args[1] and the profile at args[2], with options from 3. A command that matches no test
    // below is --export-stl, the only word left.
    int Run(const std::vector<std::string_view>& args) {
        const std::string_view command = args[0];
        if (command == "--info") {
            if (args.size() != 2) throw UsageError{"--info takes one profile"};
            return Info(args[1]);
        }
        if (command == "--measure" || command == "--cut-list") {
            if (args.size() < 2 || IsOption(args[1])) {
                throw UsageError{std::string(command) + " takes PROFILE.lum"};
            }
            Options options(args, 2);
            return command == "--measure" ? Measure(args[1], options) : CutList(args[1], options);
        }
        if (args.size() < 3) throw UsageError{std::string(command) + " takes OUT and PROFILE.lum"};
        const std::filesystem::path out(args[1]);
        Options options(args, 3);
        if (command == "--export-pov") return ExportPov(out, args[2], options);
        if (command == "--export-vrml") return ExportVrml(out, args[2], options);
        if (command == "--export-svg") return ExportOutline(out, args[2], options, WriteSvgFile);
        if (command == "--export-dxf") return ExportOutline(out, args[2], options, WriteDxfFile);
        if (command == "--export-template") return ExportTemplate(out, args[2], options);
        return ExportStl(out, args[2], options);
    }

private:
    bool Open(std::string_view profile) {
        // A false return from the open ends the calling command with status 1.
        return m_doc.OnOpenDocument(std::filesystem::path(profile));
    }
    // The profile to export, with the command line's say over read-only files.
    bool OpenToExport(std::string_view profile, const Options& options) {
        // Set from --force for every export; --measure and --cut-list reject --force instead of
        // using it.
        m_doc.m_bOverwriteReadOnly = options.Force();
        return Open(profile);
    }

    // Only a Written outcome gives status 0; any other outcome gives 1.
    static int Status(ExportOutcome outcome) { return outcome == ExportOutcome::Written ? 0 : 1; }

    int Info(std::string_view profile) {
        if (!Open(profile)) return 1;
        // The document does not keep which version it read; the bytes say.
        bool older = false;
        try {
            // Reads the file's first string a second time and compares it with kMagicOlder. An
            // empty file is skipped, and any exception leaves older false.
            CDiskFile file{std::filesystem::path(profile)};
            if (file.GetLength() > 0) {
                CArchive ar(file, CArchive::Mode::load);
                older = ar.ReadString() == kMagicOlder;
            }
        } catch (const std::exception&) {
            // It loaded a moment ago; a file changed since then counts as current.
        }
        m_out << "version: " << (older ? "older" : "current") << '\n'
              << "closed: " << (m_doc.IsClosed() ? 1 : 0) << '\n'
              << "points: " << m_doc.GetPointCount() << '\n'
              << "editor steps: " << m_doc.m_nEditorSteps << '\n'
              << "flip normals: " << (m_doc.m_bFlipNormals ? 1 : 0) << '\n';
        // One line per point, in list order: x, y, then 1 or 0 for selected and for anchor.
        for (const ProfilePoint* p = m_doc.GetHead(); p != nullptr; p = p->Next()) {
            m_out << p->x << ' ' << p->y << ' ' << (p->bSelected ? 1 : 0) << ' '
                  << (p->bAnchor ? 1 : 0) << '\n';
        }
        return 0;
    }

    int ExportPov(const std::filesystem::path& out, std::string_view profile, Options& options) {
        // proportional only records that --normalised was given; it is never set to true.
        std::optional<bool> proportional;
        std::optional<int> factor;
        for (std::string_view o; options.Next(o);) {
            if (o == "--normalised") {
                proportional = false;
            } else if (o == "--proportional-factor") {
                factor = ParseInt(options.Value(o), kCommandLineFactorRange);
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        // Checked after the loop, so the two options conflict in either order.
        if (proportional.has_value() && factor.has_value()) {
            throw UsageError{"--normalised and --proportional-factor exclude each other"};
        }
        if (!OpenToExport(profile, options)) return 1;
        // The object name is OUT's stem, e.g. vase for vase.pov. It is set on the document before
        // PovOptions::Of builds the options from the document.
        m_doc.m_strObjectName = out.stem().string();
        PovOptions pov = PovOptions::Of(m_doc);
        // Without either option the document's mapping stands; --normalised turns proportional
        // mapping off, and --proportional-factor N turns it on with factor N.
        if (proportional.has_value()) pov.bPropMapping = false;
        if (factor.has_value()) {
            pov.bPropMapping = true;
            pov.nProportionalFactor = *factor;
        }
        return Status(WritePovFile(m_doc, out, pov, m_prompter));
    }

    int ExportVrml(const std::filesystem::path& out, std::string_view profile, Options& options) {
        // Starts from VrmlOptions' own defaults rather than the stored settings; each option
        // overrides one field.
        VrmlOptions vrml;
        bool flip = false;
        for (std::string_view o; options.Next(o);) {
            if (o == "--sections") {
                vrml.nSections = ParseInt(options.Value(o), kVrmlSectionsRange);
            } else if (o == "--steps") {
                vrml.nSteps = ParseInt(options.Value(o), kVrmlStepsRange);
            } else if (o == "--smoothing-angle") {
                vrml.nSmoothingAngle = ParseInt(options.Value(o), kVrmlSmoothingAngleRange);
            } else if (o == "--hole-radius") {
                vrml.nHoleRadius = ParseInt(options.Value(o), kVrmlHoleRadiusRange);
            } else if (o == "--flip-normals") {
                flip = true;
            } else if (o == "--shininess") {
                vrml.fShininess = ParseFloat(options.Value(o), kVrmlShininessRange);
            } else if (o == "--transparency") {
                vrml.fTransparency = ParseFloat(options.Value(o), kVrmlTransparencyRange);
            } else if (o == "--diffuse") {
                vrml.clrDiffuse = ParseColour(options.Value(o));
            } else if (o == "--emissive") {
                vrml.clrEmissive = ParseColour(options.Value(o));
            } else if (o == "--specular") {
                vrml.clrSpecular = ParseColour(options.Value(o));
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        // The whole set is checked before the profile is opened, so a combination that
        // ValidateVrmlOptions refuses fails with status 1 without reading the file.
        if (auto refusal = ValidateVrmlOptions(vrml)) throw Refusal{*refusal};
        if (!OpenToExport(profile, options)) return 1;
        // The dialog's check box starts as the document's flag.
        vrml.bFlipNormals = flip || m_doc.m_bFlipNormals;
        return Status(WriteVrmlFile(m_doc, out, out.stem().string(), vrml, m_prompter));
    }

    int ExportStl(const std::filesystem::path& out, std::string_view profile, Options& options) {
        // Sections and steps that are left out keep what StlOptions::Of takes from the document;
        // the ASCII flag and the solid name always replace it.
        std::optional<int> sections, steps;
        bool ascii = false;
        for (std::string_view o; options.Next(o);) {
            if (o == "--sections") {
                sections = ParseInt(options.Value(o), kStlSectionsRange);
            } else if (o == "--steps") {
                steps = ParseInt(options.Value(o), kStlStepsRange);
            } else if (o == "--ascii") {
                ascii = true;
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        if (!OpenToExport(profile, options)) return 1;
        StlOptions stl = StlOptions::Of(m_doc);
        if (sections) stl.nSections = *sections;
        if (steps) stl.nSteps = *steps;
        stl.bAscii = ascii;
        // The solid is named after OUT's stem, e.g. cup for cup.stl.
        stl.strSolidName = out.stem().string();
        return Status(WriteStlFile(m_doc, out, stl, m_prompter));
    }

    using OutlineWriter = ExportOutcome (*)(const CTavrinEditorDoc&, const std::filesystem::path&,
                                            const OutlineExportOptions&, Prompter&);

    // SVG and DXF share this option reader, and the caller passes in the writer; options start
    // from OutlineExportOptions' defaults.
    int ExportOutline(const std::filesystem::path& out, std::string_view profile, Options& options,
                      OutlineWriter write) {
        OutlineExportOptions outline;
        for (std::string_view o; options.Next(o);) {
            if (o == "--steps") {
                outline.nSteps = ParseInt(options.Value(o), kOutlineStepsRange);
            } else if (o == "--mirror") {
                outline.bMirror = true;
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        if (!OpenToExport(profile, options)) return 1;
        return Status(write(m_doc, out, outline, m_prompter));
    }

    int ExportTemplate(const std::filesystem::path& out, std::string_view profile,
                       Options& options) {
        // A4 and no mirroring unless told; any paper name but a4 or letter, including a different
        // case, is a usage error.
        PaperSize paper = kPaperA4;
        bool mirror = false;
        for (std::string_view o; options.Next(o);) {
            if (o == "--paper") {
                const std::string_view name = options.Value(o);
                if (name == "a4") {
                    paper = kPaperA4;
                } else if (name == "letter") {
                    paper = kPaperLetter;
                } else {
                    throw UsageError{"--paper takes a4 or letter"};
                }
            } else if (o == "--mirror") {
                mirror = true;
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        if (!OpenToExport(profile, options)) return 1;
        return Status(WriteTemplatePdf(m_doc, out, paper, mirror, m_prompter));
    }

    // The options the measures and the cut list share; false for any other.
    bool ReadVesselOption(std::string_view o, Options& options, MeasureInputs& measure,
                          std::optional<double>& unitSize) {
        // Returns true once the value is consumed, so the caller's loop moves on to the next
        // option.
        if (o == "--wall") {
            measure.wallMm = ParseDouble(options.Value(o), kWallRangeMm);
        } else if (o == "--base") {
            measure.baseMm = ParseDouble(options.Value(o), kBaseRangeMm);
        } else if (o == "--unit-size") {
            unitSize = ParseDouble(options.Value(o), kUnitSizeRange);
        } else {
            return false;
        }
        return true;
    }

    // The stored unit size unless the command line gives one.
    UnitSystem Units(std::optional<double> unitSize) const {
        // A copy of the document's unit system, so --unit-size never changes the document:
        // --unit-size 2 makes one editor unit 2 mm for this run only.
        UnitSystem units = m_doc.m_units;
        if (unitSize) units.unitSize = *unitSize;
        return units;
    }

    static void NoForce(const Options& options) {
        // Options takes --force for every command, so the two commands that write no file reject
        // it afterwards, with the message of an unknown option.
        if (options.Force()) throw UsageError{"unknown option --force"};
    }

    int Measure(std::string_view profile, Options& options) {
        MeasureInputs inputs;
        std::optional<double> unitSize;
        // Set only by --shrinkage; the throwing sizes are printed only then.
        bool throwing = false;
        for (std::string_view o; options.Next(o);) {
            if (ReadVesselOption(o, options, inputs, unitSize)) continue;
            if (o == "--density") {
                inputs.densityGPerCm3 = ParseDouble(options.Value(o), kDensityRange);
            } else if (o == "--shrinkage") {
                inputs.shrinkagePct = ParseDouble(options.Value(o), kShrinkageRange);
                throwing = true;
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        // Checked after the loop, because Options reports a --force only once it has passed it.
        NoForce(options);
        if (!Open(profile)) return 1;
        const std::optional<VesselMeasures> m = MeasureVessel(m_doc, Units(unitSize), inputs);
        if (!m) {
            // The call goes through Prompter, whose declaration must supply the missing arguments:
            // default arguments follow the static type, and the override declares none.
            static_cast<Prompter&>(m_prompter).ShowMessage(kNoSplineToMeasure);
            return 1;
        }
        // Each line is the name, a colon and the value in fixed decimals, two unless told; the
        // weight gets one, as in weight_g: 412.5.
        auto line = [&](std::string_view name, double value, int decimals = 2) {
            m_out << name << ": " << FixedText(value, decimals) << '\n';
        };
        line("height_mm", m->heightMm);
        line("max_diameter_mm", m->maxDiameterMm);
        line("rim_diameter_mm", m->rimDiameterMm);
        line("outer_volume_ml", m->outerVolumeMl);
        // An absent capacity still prints its line, with '-' as the value, so the output keeps the
        // same set of names.
        if (m->capacityMl) {
            line("capacity_ml", *m->capacityMl);
        } else {
            m_out << "capacity_ml: -\n";
        }
        line("material_ml", m->materialMl);
        line("weight_g", m->weightG, 1);
        if (throwing) {
            line("throwing_height_mm", m->throwingHeightMm);
            line("throwing_max_diameter_mm", m->throwingMaxDiameterMm);
        }
        return 0;
    }

    int CutList(std::string_view profile, Options& options) {
        MeasureInputs inputs;
        RingInputs rings;
        std::optional<double> unitSize, ringHeight;
        for (std::string_view o; options.Next(o);) {
            // The wall, base and unit size share the --measure reader; the ring options are read
            // here.
            if (ReadVesselOption(o, options, inputs, unitSize)) continue;
            if (o == "--ring-height") {
                ringHeight = ParseDouble(options.Value(o), kRingHeightRangeMm);
            } else if (o == "--segments") {
                rings.segments = ParseInt(options.Value(o), kSegmentsRange);
            } else if (o == "--margin") {
                rings.marginMm = ParseDouble(options.Value(o), kMarginRangeMm);
            } else if (o == "--kerf") {
                rings.kerfMm = ParseDouble(options.Value(o), kKerfRangeMm);
            } else {
                throw UsageError{"unknown option " + std::string(o)};
            }
        }
        NoForce(options);
        // --ring-height has no default; without it the command line is refused, still before the
        // profile is read.
        if (!ringHeight) throw UsageError{"--cut-list needs --ring-height"};
        rings.ringHeightMm = *ringHeight;
        if (!Open(profile)) return 1;
        // A profile whose points make no curve segment gets the same message as --measure, and
        // status 1.
        if (!HasCurveSegments(m_doc.GetPointCount(), m_doc.IsClosed())) {
            static_cast<Prompter&>(m_prompter).ShowMessage(kNoSplineToMeasure);
            return 1;
        }
        // A flat profile has no height to stack a ring on: the header alone.
        m_out << RingsCsv(CutRings(m_doc, Units(unitSize), inputs, rings));
        return 0;
    }

    // Results go to m_out only; refusals and messages reach the error stream through m_prompter.
    std::ostream& m_out;
    ReadOnlySettings m_settings;
    BatchPrompter m_prompter;
    CTavrinEditorDoc m_doc;
};

bool IsCommand(std::string_view arg) {
    // The nine batch command words; --help and --version are not among them, so ReadCommandLine
    // handles those.
    return arg == "--info" || arg == "--export-pov" || arg == "--export-vrml" ||
           arg == "--export-stl" || arg == "--export-svg" || arg == "--export-dxf" ||
           arg == "--export-template" || arg == "--measure" || arg == "--cut-list";
}

}  // namespace

std::string_view UsageText() { return kUsage; }

// Only argv[1] decides; with argc below 2 there is no command.
bool IsBatchCommand(int argc, const char* const* argv) { return argc >= 2 && IsCommand(argv[1]); }

int RunBatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
             SettingsStore& storedSettings) {
    // Checked again here, so a caller that skipped IsBatchCommand gets the usage and status 2.
    if (!IsBatchCommand(argc, argv)) {
        err << kUsage;
        return 2;
    }
    // Drops argv[0], the program name, so args[0] is the command and args holds at least one
    // element.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Only Refusal and UsageError are caught; any other exception leaves RunBatch to its caller.
    try {
        Batch batch(out, err, storedSettings);
        return batch.Run(args);
    } catch (const Refusal& r) {
        err << r.text << '\n';
        return 1;
    } catch (const UsageError& u) {
        err << "orvanel: " << u.text << '\n' << kUsage;
        return 2;
    }
}

}  // namespace orvanel
