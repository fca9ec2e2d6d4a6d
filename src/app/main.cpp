// quilllabel: the label editor.
#include "EditorProgram.h"

#include <QApplication>

// Builds the editor from the command line, returns 0 when handedOver is true, and otherwise starts
// it and runs the Qt event loop.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quill::EditorProgram::nameApplication();
    quill::EditorProgram program(QApplication::arguments());
    if (program.handedOver())
        return 0;
    program.start();
    return app.exec();
}
