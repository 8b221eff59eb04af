/*
 * Plays a file by starting external players one at a time as child processes, trying the next
 * player when one fails. play stops any current sound, checks the file, stores its absolute path
 * and starts from the first player. startNext walks the player list from next_ and keeps the first
 * player that starts within two seconds. Its finished handler moves on to the next player after an
 * abnormal or nonzero exit. stop moves next_ past the end, so no fallback follows, then kills the
 * running player.
 */
#include "common/platform/sound.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vema::platform {

namespace {
// A function-local static shared by every WaveSound: setPlayers replaces it for all of them.
QList<QStringList> &playerList() {
    static QList<QStringList> list{{QStringLiteral("pw-play")},
                                   {QStringLiteral("paplay")},
                                   {QStringLiteral("aplay"), QStringLiteral("-q")}};
    return list;
}
} // namespace

WaveSound::WaveSound(QObject *parent) : QObject(parent) {}

WaveSound::~WaveSound() {
    stop();
}

QList<QStringList> WaveSound::players() {
    return playerList();
}

void WaveSound::setPlayers(const QList<QStringList> &players) {
    playerList() = players;
}

bool WaveSound::play(const QString &file) {
    stop();
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    // An absolute path: a name starting with "-" is never taken for an option.
    file_ = info.absoluteFilePath();
    next_ = 0;
    startNext();
    // True only when some player started and is still running.
    return isPlaying();
}

void WaveSound::startNext() {
    const QList<QStringList> list = playerList();
    while (next_ < list.size()) {
        // next_ advances before the start, so a later failure resumes with the following player.
        const QStringList player = list.at(next_++);
        if (player.isEmpty())
            continue;
        const QString program = QFileInfo(player.first()).isAbsolute()
                                    ? player.first()
                                    : QStandardPaths::findExecutable(player.first());
        if (program.isEmpty() || !QFileInfo(program).isExecutable())
            continue;
        auto process = std::make_unique<QProcess>();
        process->setProgram(program);
        process->setArguments(player.mid(1) << file_);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->setStandardInputFile(QProcess::nullDevice());
        QProcess *p = process.get();
        // A player that fails hands the sound to the next one.
        connect(p, &QProcess::finished, this, [this, p](int code, QProcess::ExitStatus status) {
            // Comparing with process_ makes a signal from a player already stopped or replaced do
            // nothing.
            if (process_.get() == p && (status != QProcess::NormalExit || code != 0)) {
                // The handler runs inside that process's own signal, so deletion is deferred with
                // deleteLater instead of destroying it here.
                process_.release()->deleteLater();
                startNext();
            }
        });
        process->start();
        // A player that does not start in 2000 ms is destroyed when `process` leaves scope, and
        // the loop tries the next one.
        if (process->waitForStarted(2000)) {
            process_ = std::move(process);
            return;
        }
    }
}

void WaveSound::stop() {
    // Setting next_ to the list size ends any pending fallback.
    next_ = playerList().size();
    if (!process_)
        return;
    std::unique_ptr<QProcess> p = std::move(process_);
    // Disconnecting first keeps the kill's finished signal from starting the next player.
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(2000);
    }
}

bool WaveSound::isPlaying() const {
    return process_ && process_->state() != QProcess::NotRunning;
}

} // namespace vema::platform
