// A roll of labels the user describes in the user-defined paper dialog: die-cut labels or a
// continuous tape, the gap between labels and, when known, what the printer leaves unprinted.
#pragma once

#include "document/ZR_LabelSize.h"

#include <QMarginsF>

#include <optional>

namespace quill {

struct UserPaper;

struct UserRoll {
    static constexpr double MinWidth = 5.0;    // mm across the roll
    static constexpr double MaxWidth = 220.0;
    static constexpr double MinLength = 5.0;   // mm along the feed
    static constexpr double MaxLength = 1000.0;
    static constexpr double MaxGap = 30.0;
    static constexpr double MaxMargin = 30.0;

    bool continuous = false; // tape cut to length; else die-cut labels of `length`
    double width = 62.0;
    double length = 100.0;   // a tape's default length
    double gap = 3.0;        // between die-cut labels (none on tape)
    // The printer's unprintable margins on the label (left, top, right, bottom); nothing when
    // not stated, and the editor asks the default printer then.
    std::optional<QMarginsF> printable;

    bool operator==(const UserRoll &) const = default;

    // What is wrong with it for the user (Korean), or empty: a width or length outside its
    // range, a negative or too wide gap or margin, margins leaving nothing to print on.
    QString problem() const;
};

// The catalogue record of a user's roll: under the paper kind "롤 라벨", Type ROLL or TAPE, one
// label a page of width x length, the gap as the row spacing, the printable margins only when
// stated; family, code, shape, radius, colour and printer kind from the paper.
CatalogueRecord userRollRecord(const UserPaper &paper, const UserRoll &roll);

// The roll a catalogue record describes (Type ROLL or TAPE); nothing for a sheet.
std::optional<UserRoll> userRollOf(const CatalogueRecord &record);

} // namespace quill
