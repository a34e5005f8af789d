// nec2c, an outside program, for the Formel window: found beside the program on
// Windows or on PATH, run from an argument list (no shell) in a temporary directory of
// its own with a time limit, its output read with a size cap, and the searches that
// need many runs in a thread of their own so that the window never waits.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "shell/explorers/neccomparison.h"

namespace shell {

// The nec2c to run, or empty if there is none.
QString necExecutable();
// Tests put a program of their own in its place; an empty path stands for a missing
// nec2c, std::nullopt restores the lookup.
void overrideNecExecutable(std::optional<QString> path);

struct NecRun {
    enum class Status { Done, Failed, TimedOut, Stopped };
    Status status = Status::Failed;
    std::string output; // nec2c's printed output when Done
};

// One run on a deck; killed when it overruns timeLimitMs or `stop` turns true.
NecRun runNec2c(const QString& executable, const std::string& deck, int timeLimitMs, const std::atomic<bool>& stop);

// One question to NEC-2, answered in a thread of its own. Deleting the job stops it
// without waiting: its nec2c is killed and its answer never arrives.
class NecJob : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunLimitMs = 10000; // one nec2c run
    static constexpr int kJobLimitMs = 60000; // the whole search, some 50 runs

    NecJob(const NecQuestion& question, const QString& executable, QObject* parent = nullptr);
    ~NecJob() override;

    const NecQuestion& question() const { return question_; }

signals:
    // The line to show: the comparison, or why there is none.
    void answered(const QString& line);

private:
    NecQuestion question_;
    // Shared with the thread, which outlives the job by the moments its nec2c takes to die.
    std::shared_ptr<std::atomic<bool>> stop_;
};

} // namespace shell
