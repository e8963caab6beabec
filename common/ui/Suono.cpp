/*
 * Gives the program a single sound player: Riproduttore returns the one set with
 * ImpostaRiproduttore, otherwise one RiproduttoreReale built on QMediaPlayer. The real player
 * creates its QMediaPlayer on the first ImpostaFile and marks failures from errorOccurred and
 * mediaStatusChanged, so HaMedia turns false when loading fails.
 */
#include "common/ui/Suono.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {

// Qt 6.4 has no isPlaying(): the playback state and the error tell instead.
class RiproduttoreReale : public IRiproduttore {
 public:
  void ImpostaFile(const QString& percorso) override {
    Prepara();
    // Reset for each file, so a failure of the previous sound does not block the new one.
    errore_ = false;
    if (!player_) return;
    // A path that is not an existing regular file clears the source and leaves no medium.
    if (!QFileInfo(percorso).isFile()) {
      player_->setSource(QUrl());
      media_ = false;
      return;
    }
    player_->setSource(QUrl::fromLocalFile(percorso));
    media_ = true;
  }
  bool HaMedia() const override { return media_ && !errore_; }
  void Riproduci() override {
    // Without a medium, or after an error, the call does nothing.
    if (HaMedia()) player_->play();
  }
  void Ferma() override {
    if (player_) player_->stop();
  }
  bool InRiproduzione() const override {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
  }

 private:
  void Prepara() {
    if (player_) return;
    // Owned by the application object, so it goes before Qt shuts down.
    player_ = new QMediaPlayer(QCoreApplication::instance());
    player_->setAudioOutput(new QAudioOutput(player_));
    // The error flags are set from signals, so a bad file may show as HaMedia() true until the
    // player reports its status.
    QObject::connect(player_, &QMediaPlayer::errorOccurred, [this] { errore_ = true; });
    QObject::connect(player_, &QMediaPlayer::mediaStatusChanged,
                     [this](QMediaPlayer::MediaStatus s) {
                       if (s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::NoMedia)
                         errore_ = true;
                     });
  }
  // A QPointer turns null if the application object deletes the player, so the null checks in the
  // methods still hold afterwards.
  QPointer<QMediaPlayer> player_;
  bool media_ = false;
  bool errore_ = false;
};

IRiproduttore*& attuale() {
  static IRiproduttore* r = nullptr;
  return r;
}

}  // namespace

void ImpostaRiproduttore(IRiproduttore* r) { attuale() = r; }

IRiproduttore& Riproduttore() {
  static RiproduttoreReale reale;
  return attuale() ? *attuale() : reale;
}
