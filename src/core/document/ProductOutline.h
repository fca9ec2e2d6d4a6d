// The inner cut outline a document shows, which comes with its product and not with the file.
#pragma once

#include "Result.h"

namespace quill {

class CaptionFile;
class TZR_WorkLabel;

// Puts the outline of the work label's product (from the caption file's [IndexAudioLabel]) on
// it, as every document that is made, opened or imported needs: documents do not store it. A
// malformed entry leaves the work label without an outline and gives the error.
Status attachInnerCutOutline(TZR_WorkLabel &workLabel, const CaptionFile &captions);

} // namespace quill
