#include "shell/explorers/necjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <set>

#include "shell/toolkit/formwindow.h"

namespace shell {
namespace {

// nec2c prints some 10 kB for one frequency of a rod of 50 segments; anything much
// larger is not the output of the decks built here.
constexpr qint64 kOutputCap = 4 * 1024 * 1024;

std::optional<QString>& executableOverride()
{
    static std::optional<QString> path;
    return path;
}

// Deleting a QThread that still runs ends the program, and a thread left running
// when the application object goes would outlive what it uses: the threads still
// running are stopped and waited for then, each within the moments its nec2c takes
// to die. Touched only from the GUI thread.
class Worker;
std::set<Worker*>& liveWorkers()
{
    static std::set<Worker*> workers;
    return workers;
}

void stopAllWorkers();

class Worker : public QThread {
    Q_OBJECT
public:
    Worker(const NecQuestion& question, const QString& executable, std::shared_ptr<std::atomic<bool>> stop)
        : question_(question), executable_(executable), stop_(std::move(stop))
    {
        static const bool once = (qAddPostRoutine(stopAllWorkers), true);
        (void)once;
        liveWorkers().insert(this);
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }
    ~Worker() override { liveWorkers().erase(this); }

    void stop() { *stop_ = true; }

signals:
    void answered(const QString& line);

protected:
    void run() override
    {
        QElapsedTimer clock;
        clock.start();
        bool overran = false;
        const antenna::NecRunner nec = [&](const std::string& deck) -> std::optional<std::string> {
            const qint64 left = NecJob::kJobLimitMs - clock.elapsed();
            if (left <= 0 || *stop_) {
                overran = left <= 0;
                return std::nullopt;
            }
            const NecRun run = runNec2c(executable_, deck, int(std::min<qint64>(NecJob::kRunLimitMs, left)), *stop_);
            overran = overran || run.status == NecRun::Status::TimedOut;
            if (run.status != NecRun::Status::Done) return std::nullopt;
            return run.output;
        };
        const antenna::NecReference answer =
            question_.kind == NecQuestion::Kind::LoadingCoil
                ? antenna::necLoadingCoil(question_.rod, question_.frequencyMHz, nec)
                : antenna::necResonance(question_.rod, question_.frequencyMHz, question_.inductanceMicroHenry, nec);
        if (*stop_) return;
        emit answered(overran ? qs(kNecTooSlow) : qs(necAnswerLine(question_, answer)));
    }

private:
    const NecQuestion question_;
    const QString executable_;
    const std::shared_ptr<std::atomic<bool>> stop_;
};

void stopAllWorkers()
{
    const std::set<Worker*> workers = liveWorkers();
    for (Worker* worker : workers)
        worker->stop();
    for (Worker* worker : workers) {
        worker->wait(5000);
        if (worker->isFinished()) delete worker;
    }
}

} // namespace

QString necExecutable()
{
    if (executableOverride()) return *executableOverride();
#ifdef Q_OS_WIN
    // shipped beside the program
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/nec2c.exe");
    if (QFileInfo(beside).isExecutable()) return beside;
#endif
    return QStandardPaths::findExecutable(QStringLiteral("nec2c"));
}

void overrideNecExecutable(std::optional<QString> path)
{
    executableOverride() = std::move(path);
}

NecRun runNec2c(const QString& executable, const std::string& deck, int timeLimitMs, const std::atomic<bool>& stop)
{
    using Status = NecRun::Status;
    QTemporaryDir directory;
    if (!directory.isValid()) return {};
    const QString input = directory.filePath(QStringLiteral("deck.nec"));
    const QString output = directory.filePath(QStringLiteral("deck.out"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(deck.data(), qint64(deck.size())) != qint64(deck.size()))
            return {};
    }
    QProcess nec;
    nec.setProgram(executable);
    nec.setArguments({QStringLiteral("-i"), input, QStringLiteral("-o"), output});
    nec.setWorkingDirectory(directory.path());
    nec.setStandardInputFile(QProcess::nullDevice());
    nec.setStandardOutputFile(QProcess::nullDevice());
    nec.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    nec.start();
    if (!nec.waitForStarted(timeLimitMs)) return {};
    while (nec.state() != QProcess::NotRunning) {
        if (stop || clock.elapsed() > timeLimitMs) {
            nec.kill();
            nec.waitForFinished(1000);
            return {.status = stop ? Status::Stopped : Status::TimedOut, .output = {}};
        }
        nec.waitForFinished(20);
    }
    if (nec.exitStatus() != QProcess::NormalExit || nec.exitCode() != 0) return {};
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kOutputCap) return {};
    const QByteArray printed = file.read(kOutputCap + 1);
    if (printed.size() > kOutputCap) return {};
    return {.status = Status::Done, .output = printed.toStdString()};
}

NecJob::NecJob(const NecQuestion& question, const QString& executable, QObject* parent)
    : QObject(parent), question_(question), stop_(std::make_shared<std::atomic<bool>>(false))
{
    auto* worker = new Worker(question, executable, stop_);
    // queued into this thread; gone with this job
    connect(worker, &Worker::answered, this, &NecJob::answered);
    worker->start(QThread::LowPriority);
}

NecJob::~NecJob()
{
    *stop_ = true;
}

} // namespace shell

#include "necjob.moc"
