#pragma once
// A short wave sound played by the desktop's sound player, started as a child
// process of this program (no shell) and ended with its owner. Sound is never
// needed: a missing file, no player, no sound device or a player that fails
// all end in silence, with no message.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

namespace vema::platform {

class WaveSound : public QObject {
    Q_OBJECT
public:
    explicit WaveSound(QObject *parent = nullptr);
    ~WaveSound() override;

    // Plays `file` once. When a player cannot start or ends with an error, the
    // next player is tried. False when the file or every player is missing.
    bool play(const QString &file);
    // Ends the sound now (its player is killed and reaped).
    void stop();
    // Whether a player of this sound is running.
    bool isPlaying() const;

    // The players tried in order: a program (a name looked up on PATH, or an
    // absolute path) followed by the arguments that come before the file.
    // PipeWire's, PulseAudio's and ALSA's players unless tests replace them.
    static QList<QStringList> players();
    static void setPlayers(const QList<QStringList> &players);

private:
    void startNext();

    std::unique_ptr<QProcess> process_;
    QString file_;
    int next_ = 0;
};

} // namespace vema::platform
