// Canvases that write down every call as a line of text, so that a test can
// compare whole pictures, or find the calls it cares about.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "editor/canvas.h"

namespace orvanel::test {

// The calls every canvas has, recorded; Base is the kind of canvas.
template <class Base>
class CanvasRecorder : public Base {
public:
    // Each pen logs one "pen <style> <width> <#colour>" line, and any style not named falls to
    // "null". The pen is also stored, so CurrentPen reports the last one selected.
    void SelectPen(const Pen& pen) override {
        const char* style = pen.style == PenStyle::Solid     ? "solid"
                            : pen.style == PenStyle::Dot     ? "dot"
                            : pen.style == PenStyle::DashDot ? "dashdot"
                            : pen.style == PenStyle::Dash    ? "dash"
                                                             : "null";
        Log() << "pen " << style << " " << pen.width << " " << Hex(pen.colour);
        m_pen = pen;
    }
    void SelectBrush(const Brush& brush) override {
        // A hollow brush logs no colour. The brush is stored either way for CurrentBrush.
        if (brush.hollow) {
            Log() << "brush hollow";
        } else {
            Log() << "brush " << Hex(brush.colour);
        }
        m_brush = brush;
    }
    void SetBackgroundColour(Colour colour) override { Log() << "bk " << Hex(colour); }
    void MoveTo(int x, int y) override { Log() << "move " << x << " " << y; }
    void LineTo(int x, int y) override { Log() << "line " << x << " " << y; }
    void Ellipse(int left, int top, int right, int bottom) override {
        Log() << "ellipse " << left << " " << top << " " << right << " " << bottom;
    }
    void FillRect(int left, int top, int right, int bottom, Colour colour) override {
        Log() << "fill " << left << " " << top << " " << right << " " << bottom << " "
              << Hex(colour);
    }

    const std::vector<std::string>& Calls() const { return m_calls; }
    // The calls whose text starts with `prefix`.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : m_calls) {
            // rfind from position 0 can only match at the start, so this is a starts-with test.
            // The prefixes "text 1000" and "pen dash " select by leading fields.
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }
    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    // Only the log is emptied: the current pen, brush and mix mode stay.
    void Clear() { m_calls.clear(); }

protected:
    // Collects one call's text and appends it when the statement ends.
    class Line {
    public:
        explicit Line(std::vector<std::string>& calls) : m_calls(calls) {}
        // Log() returns a temporary Line, and each << in the statement writes into its stream. The
        // destructor runs at the end of the full expression, so each Log() statement becomes
        // exactly one entry.
        ~Line() { m_calls.push_back(m_text.str()); }
        template <class T>
        Line& operator<<(const T& v) {
            m_text << v;
            return *this;
        }

    private:
        std::vector<std::string>& m_calls;
        std::ostringstream m_text;
    };
    Line Log() { return Line(m_calls); }
    // Prints '#' and at least six uppercase hex digits, zero-padded; black becomes "#000000". The
    // width applies only to the next value written.
    static std::string Hex(Colour c) {
        std::ostringstream s;
        s << "#" << std::hex << std::uppercase;
        s.width(6);
        s.fill('0');
        s << c;
        return s.str();
    }

private:
    std::vector<std::string> m_calls;
    Pen m_pen;
    Brush m_brush;
};

class RecordingCanvas final : public CanvasRecorder<LiveCanvas> {
public:
    // Copy and Invert are named, and any other mode logs as "notxorpen". The mode starts as Copy
    // until one is set.
    void SetMixMode(MixMode mode) override {
        Log() << "mix "
              << (mode == MixMode::Copy     ? "copy"
                  : mode == MixMode::Invert ? "invert"
                                            : "notxorpen");
        m_mix = mode;
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        Log() << "rectangle " << left << " " << top << " " << right << " " << bottom;
    }
    MixMode CurrentMixMode() const { return m_mix; }

private:
    MixMode m_mix = MixMode::Copy;
};

class RecordingPageCanvas final : public CanvasRecorder<PageCanvas> {
public:
    void Text(int x, int y, std::string_view text, int height, Colour colour) override {
        // The text is written last, so a string containing spaces stays whole at the end of the
        // entry.
        Log() << "text " << x << " " << y << " " << height << " " << Hex(colour) << " " << text;
    }
    void SetClip(int left, int top, int right, int bottom) override {
        Log() << "clip " << left << " " << top << " " << right << " " << bottom;
    }
    void ResetClip() override { Log() << "unclip"; }
};

}  // namespace orvanel::test
