#include "common/core/EsportazioneParallela.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <vector>

void RigheInParti(int righe, int fili, CodificaRighe codifica, ScriviBlocco scrivi) {
  const int parti = (righe + kRighePerParte - 1) / kRighePerParte;
  fili = FiliPer(parti, fili);
  struct Posto {
    TBloccoByte blocco;
    bool pronto = false;  // encoded and not yet written
  };
  // Part p goes to posti[p % nPosti], once part p - nPosti is written.
  std::vector<Posto> posti(size_t(2 * fili));
  const int nPosti = int(posti.size());
  std::mutex m;
  std::condition_variable_any cambio;
  // Under m: the parts written (while one is being written, its number).
  int scritte = 0;
  InParallelo(parti, fili, [&](int p, std::stop_token stop) {
    Posto& posto = posti[size_t(p % nPosti)];
    {
      std::unique_lock l(m);
      if (!cambio.wait(l, stop, [&] { return p < scritte + nPosti; })) return;
    }
    codifica(posto.blocco, p * kRighePerParte, std::min(righe, (p + 1) * kRighePerParte));
    std::unique_lock l(m);
    posto.pronto = true;
    // A later part stays for the thread writing the ones before it.
    if (p != scritte) return;
    for (Posto* prossimo = &posto; prossimo->pronto; prossimo = &posti[size_t(scritte % nPosti)]) {
      l.unlock();
      scrivi(prossimo->blocco);
      l.lock();
      prossimo->pronto = false;
      ++scritte;
      cambio.notify_all();
    }
  });
}
