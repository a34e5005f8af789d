#include "shell/explorers/plotloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace shell {
namespace {

// Only where the program's own installation puts it (relative to the program, so
// that any prefix works): no other folder is searched.
QString moduleDir()
{
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(FUNKRECHNER_PLOT_RELATIVE)));
}

CreateSweepPlot loadFactory()
{
    // Kept, never unloaded: the plots made by it live on in the windows.
    static QLibrary module;
    module.setFileName(QDir(moduleDir()).filePath(QStringLiteral("funkrechner_plot")));
    return reinterpret_cast<CreateSweepPlot>(module.resolve(kCreateSweepPlot));
}

} // namespace

SweepPlot* createSweepPlot(QWidget* parent)
{
    static const CreateSweepPlot factory = loadFactory();
    return factory ? factory(parent) : nullptr;
}

} // namespace shell
