// A label of continuous tape cut to its length: the sheet of one label a page made as long as
// the document or the print job says.
#pragma once

#include "Result.h"
#include "document/TapeLength.h"
#include "document/ZR_LabelSize.h"

namespace quill {

class LabelDocument;

// The length (mm) the design's objects need: the lowest edge of any object's ink on any page,
// plus the margin kept above the highest ink, so a label ends as far below its content as it
// starts above it. Nothing when no object leaves ink.
std::optional<double> contentLengthMm(const LabelDocument &document);

// The length (mm) each label of the document prints at: the stock's (the sheet's label
// height), a fixed one, or the content's (the stock's when there is no content).
double tapeLabelLengthMm(const LabelDocument &document, const TapeLength &length);

// Makes the document's one label a page as long as `length` says (the label and the page
// both), for printing; the design stays where it is. Fails, changing nothing, for a sheet of
// more than one label a page: only a tape's labels have a length of their own.
Status applyTapeLength(LabelDocument &document, const TapeLength &length);

// For one print job of the open document: its one label a page as long as the job says, put
// silently in place of the sheet (the editor shows the document as it was all along) and
// given back when the job ends. A job asking the stock's length prints at the document's own
// (which may be the stock's: the sheet is left alone then).
class JobTapeLength {
public:
    JobTapeLength(LabelDocument &document, const TapeLength &length);
    ~JobTapeLength();
    JobTapeLength(const JobTapeLength &) = delete;
    JobTapeLength &operator=(const JobTapeLength &) = delete;

    // Fails for a length given to a sheet of many labels (nothing was changed then).
    const Status &status() const { return mStatus; }

private:
    LabelDocument &mDocument;
    std::optional<TZR_LabelSize> mSaved;
    Status mStatus;
};

// Whether a sheet is a tape's: one label a page, filling the page across.
bool isOneLabelPage(const LabelDocument &document);

} // namespace quill
