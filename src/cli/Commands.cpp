/*
 * Defines the one table of subcommands that both run's dispatch and usageText read, so an entry
 * added here becomes both reachable and listed. Each entry pairs the name matched against the
 * first argument, the synopsis shown in the usage text, a description marked with
 * QT_TRANSLATE_NOOP in the "Cli" context so it is extracted for translation but translated only
 * when shown, and the function that receives the arguments after the name.
 */
#include "Commands.h"

#include "CatalogueCommands.h"
#include "DocumentCommands.h"
#include "PrintCommands.h"
#include "RenderCommands.h"

#include <QtGlobal>

namespace quill::cli {

const QList<Command> &commands()
{
    // Built once, on the first call. The order here is the order of the usage listing, and because
    // dispatch takes the first entry with a matching name, names must differ.
    static const QList<Command> list{
        {u"sample", u"sample", QT_TRANSLATE_NOOP("Cli", "summary of the sample document"),
         runSample},
        {u"dump", u"dump DOC",
         QT_TRANSLATE_NOOP("Cli", "a label document as JSON on standard output"), dumpCommand},
        {u"build", u"build IN.json -o DOC",
         QT_TRANSLATE_NOOP("Cli", "a label document from JSON as dump writes it"), buildCommand},
        {u"stream", u"stream FILE [--offset N]",
         QT_TRANSLATE_NOOP("Cli",
                           "the records and integers of a document, snapshot or clipboard file"),
         streamCommand},
        {u"catalogue", u"catalogue list|show ...",
         QT_TRANSLATE_NOOP("Cli", "the label paper products (alone: its options)"),
         catalogueCommand},
        {u"new", u"new CODE -o DOC",
         QT_TRANSLATE_NOOP("Cli", "a new empty document on a catalogue product"), newCommand},
        {u"data", u"data tables|show|convert",
         QT_TRANSLATE_NOOP("Cli", "list, print (CSV) or export a data list"), runData},
        {u"render", u"render DOC [options] -o OUT.png",
         QT_TRANSLATE_NOOP("Cli", "one cell drawn as the work area shows it"), renderCommand},
        {u"fonts", u"fonts",
         QT_TRANSLATE_NOOP("Cli", "the document font names and the fonts drawing them"),
         fontsCommand},
        {u"print", u"print DOC [options] (--pdf OUT.pdf | --printer QUEUE)",
         QT_TRANSLATE_NOOP("Cli", "print the sheets"), printCommand},
        {u"preview", u"preview DOC --sheet N [--scale S] -o OUT.png",
         QT_TRANSLATE_NOOP("Cli", "a sheet as the preview shows it"), previewCommand},
        {u"printers", u"printers",
         QT_TRANSLATE_NOOP("Cli", "the print queues with driver, port and status"),
         printersCommand},
    };
    return list;
}

} // namespace quill::cli
