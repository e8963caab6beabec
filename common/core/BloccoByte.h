#pragma once
// A growing block of bytes, filled in place: a writer asks for room for the
// most it may write, writes there and says where it ended. The export encodes
// its rows into such blocks and hands each to the file whole.

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

class TBloccoByte {
 public:
  // Room for n more bytes after those written, which are kept; Fino then says
  // how far the writer went.
  char* Spazio(size_t n) {
    if (usati_ + n > capacita_) {
      const size_t capacita = std::max(usati_ + n, capacita_ * 2);
      auto nuovo = std::make_unique_for_overwrite<char[]>(capacita);
      if (usati_) std::memcpy(nuovo.get(), buffer_.get(), usati_);
      buffer_ = std::move(nuovo);
      capacita_ = capacita;
    }
    return buffer_.get() + usati_;
  }
  // The bytes written end at `fine`, within the room Spazio gave.
  void Fino(const char* fine) { usati_ = size_t(fine - buffer_.get()); }

  void Scrivi(const char* testo, size_t n) {
    char* d = Spazio(n);
    std::memcpy(d, testo, n);
    usati_ += n;
  }
  template <size_t N>
  void Scrivi(const char (&letterale)[N]) {
    Scrivi(letterale, N - 1);
  }
  void Numero(int n) {
    const QByteArray cifre = QByteArray::number(n);
    Scrivi(cifre.constData(), size_t(cifre.size()));
  }

  const char* Dati() const { return buffer_.get(); }
  size_t Usati() const { return usati_; }
  void Svuota() { usati_ = 0; }

 private:
  static constexpr size_t kCapacitaIniziale = 1 << 16;
  std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kCapacitaIniziale);
  size_t capacita_ = kCapacitaIniziale;
  size_t usati_ = 0;
};
