#pragma once
// The one place threads are made: work in numbered parts, done by a few
// threads at once, the calling thread among them.

#include <QThread>
#include <algorithm>
#include <concepts>
#include <stop_token>
#include <type_traits>
#include <utility>

// A function that several threads call at once, taken as a parameter (it
// refers to the caller's function and keeps nothing). It is called as a const
// object, so a function with state of its own (a `mutable` lambda), which the
// threads would change at once, does not compile.
template <class Firma>
class TFunzioneCondivisa;

template <class R, class... Argomenti>
class TFunzioneCondivisa<R(Argomenti...)> {
 public:
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, TFunzioneCondivisa> &&
           std::is_invocable_r_v<R, const F&, Argomenti...>)
      TFunzioneCondivisa(const F& funzione)  // NOLINT: converts like a std::function
      : oggetto_(&funzione), chiama_([](const void* o, Argomenti... a) -> R {
          return (*static_cast<const F*>(o))(std::forward<Argomenti>(a)...);
        }) {}

  R operator()(Argomenti... a) const { return chiama_(oggetto_, std::forward<Argomenti>(a)...); }

 private:
  const void* oggetto_;
  R (*chiama_)(const void*, Argomenti...);
};

// Threads for `parti` independent parts: one per part, at most `massimo` and
// at most what the machine runs at once, at least one.
inline int FiliPer(qsizetype parti, int massimo) {
  return int(std::max<qsizetype>(
      1, std::min<qsizetype>({parti, qsizetype(massimo), qsizetype(QThread::idealThreadCount())})));
}

// Runs lavoro(p, stop) once for every part p from 0 to parti - 1 on up to
// `fili` threads, the calling one among them, and returns when all have
// ended. The parts are taken in increasing order, each by the first thread
// free, so every part below one that has begun has begun too.
//
// An exception leaving lavoro(p) lets no further part begin, and every part
// above p that is under way is told to stop through its token `stop`; the
// parts under way end, and then the exception of the lowest part that failed
// is thrown. The parts below it are never told to stop: each has run whole.
//
// So a part may wait for a lower one (never for a higher one), but only in a
// wait that also ends when its token asks it to stop (the token overloads of
// std::condition_variable_any::wait): the part it waits for may fail and
// never give what it waits for. Told to stop, a part returns (or throws): what
// it did is dropped with every part above the failure.
//
// Threads that cannot be had are no failure: the threads made and the calling
// thread do the parts, the calling thread alone when none could be made.
void InParallelo(int parti, int fili, TFunzioneCondivisa<void(int, std::stop_token)> lavoro);

// The same for parts that wait for no other part: they take no token.
void InParallelo(int parti, int fili, TFunzioneCondivisa<void(int)> lavoro);
