/*
 * Looks up the document's product in the catalogue, takes margins the product states, and
 * otherwise asks the print services for the default queue's media matching the page size.
 */
#include "PrintableBorder.h"

#include "catalogue/PaperCatalogue.h"
#include "catalogue/RollStock.h"
#include "document/LabelDocument.h"
#include "print/PrintServices.h"

namespace quill {

std::optional<QMarginsF> editorPrintableBorder(const LabelDocument &document,
                                               const PaperCatalogue *catalogue,
                                               const PrintServices &services)
{
    if (!catalogue)
        return std::nullopt;
    const TZR_LabelSize &sheet = document.labelSize();
    const std::optional<CatalogueRecord> record = catalogue->recordOfCode(sheet.labelCode());
    // No catalogue record, or a sheet product, gives no border.
    if (!record || !isRollRecord(*record))
        return std::nullopt;
    if (const std::optional<QMarginsF> stated = cataloguePrintableMargins(*record))
        return stated;
    // The scheduler is asked only for a roll whose product says nothing.
    const QString queue = services.defaultPrinter ? services.defaultPrinter() : QString();
    // With no default queue or no media lookup, there is no border.
    if (queue.isEmpty() || !services.mediaOfQueue)
        return std::nullopt;
    // The page is passed in millimetres: a 4-inch width becomes 4 × MillimetresPerInch.
    const double mmPerUnit
        = sheet.measureUnit() == muMillimeters ? 1.0 : TZR_LabelSize::MillimetresPerInch;
    return listedMediaMargins(services.mediaOfQueue(queue), sheet.pageWidth() * mmPerUnit,
                              sheet.pageHeight() * mmPerUnit);
}

} // namespace quill
