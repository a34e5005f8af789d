#include "shell/explorers/plotloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace shell {
namespace {

// Next to the program (the build tree), then where the install puts it, relative to
// the program so that any prefix works; a test's build tree last.
QStringList searchPath()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList dirs{program, QDir(program).filePath(QStringLiteral(FUNKRECHNER_PLOT_RELATIVE))};
#ifdef FUNKRECHNER_PLOT_BUILD_DIR
    dirs << QStringLiteral(FUNKRECHNER_PLOT_BUILD_DIR);
#endif
    return dirs;
}

CreateSweepPlot loadFactory()
{
    // Kept, never unloaded: the plots made by it live on in the windows.
    static QLibrary module;
    for (const QString& dir : searchPath()) {
        module.setFileName(QDir(dir).filePath(QStringLiteral("funkrechner_plot")));
        if (auto factory = reinterpret_cast<CreateSweepPlot>(module.resolve(kCreateSweepPlot))) return factory;
    }
    return nullptr;
}

} // namespace

SweepPlot* createSweepPlot(QWidget* parent)
{
    static const CreateSweepPlot factory = loadFactory();
    return factory ? factory(parent) : nullptr;
}

} // namespace shell
