#pragma once
// The media player that plays the alert sound in the background.

#include <QString>

class IRiproduttore {
 public:
  virtual ~IRiproduttore() = default;
  // Loads a sound file; a missing or unplayable file leaves the player without a medium.
  virtual void ImpostaFile(const QString& percorso) = 0;
  virtual bool HaMedia() const = 0;
  virtual void Riproduci() = 0;
  virtual void Ferma() = 0;
  virtual bool InRiproduzione() const = 0;
};

// The program's one player (the real one unless a test put its own).
IRiproduttore& Riproduttore();

// nullptr restores the real player.
void ImpostaRiproduttore(IRiproduttore* r);
