// How long each label of continuous tape is: the stock's default length, a length of its own,
// or as long as the design's objects need.
#pragma once

#include <QString>

#include <optional>

namespace quill {

struct TapeLength {
    enum class Mode : quint8 {
        Stock,   // the length the sheet states (the tape's default length)
        Fixed,   // mm
        Content, // the lowest object's ink plus the margin kept above the highest
    };
    Mode mode = Mode::Stock;
    double mm = 0.0; // Fixed only

    static TapeLength fixed(double mm) { return {Mode::Fixed, mm}; }
    static TapeLength content() { return {Mode::Content, 0.0}; }
    bool isStock() const { return mode == Mode::Stock; }
    bool operator==(const TapeLength &) const = default;
};

// Printers feed at least a few millimetres and the widest tapes stop near a metre.
constexpr double MinTapeLengthMm = 5.0;
constexpr double MaxTapeLengthMm = 1000.0;

// "40" or "40.5" (mm) or "content"; nothing for anything else or a length out of range.
std::optional<TapeLength> parseTapeLength(const QString &text);
// The text parseTapeLength reads back ("40", "content"); empty for the stock's length.
QString tapeLengthText(const TapeLength &length);

} // namespace quill
