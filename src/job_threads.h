// Threads that take jobs in the order they are given, and hand each back
// once it is done: for the pieces of one input, and the small files of
// many.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Each job passes from the caller's thread to a worker and back. The caller
// writes what the job needs, gives it (zlec), and touches nothing of it
// until gotowe() or czekaj() has said that it is done. The worker that
// takes it (wez) reads that, alone writes the rest, hands it back (oddaj)
// and does not touch it again: the lock's hand-over in each direction
// orders every other write before the other's reads. A job's `gotowe`
// says that it is done, under the lock alone.
template <class Zlecenie>
class Robotnicy {
public:
    // Starts `ile` threads, each running `robotnik`, its loop over wez().
    // Where the system starts fewer, the run goes on with those that
    // started, or with none, as sort does.
    Robotnicy(unsigned ile, const std::function<void()>& robotnik)
    {
        try {
            for (unsigned k = 0; k < ile; ++k) {
                watki.emplace_back(robotnik);
            }
        } catch (const std::system_error&) {
        } catch (...) {
            zatrzymaj(); // the threads that started, when there is no memory for more
            throw;
        }
    }
    Robotnicy(const Robotnicy&) = delete;
    Robotnicy& operator=(const Robotnicy&) = delete;
    ~Robotnicy() { zatrzymaj(); }

    // How many threads started.
    std::size_t ile() const { return watki.size(); }

    void zlec(Zlecenie& zlecenie)
    {
        {
            const std::lock_guard<std::mutex> blokada(zamek);
            kolejka.push_back(&zlecenie);
        }
        jestPraca.notify_one();
    }

    bool gotowe(const Zlecenie& zlecenie)
    {
        const std::lock_guard<std::mutex> blokada(zamek);
        return zlecenie.gotowe;
    }

    void czekaj(const Zlecenie& zlecenie)
    {
        std::unique_lock<std::mutex> blokada(zamek);
        jestGotowe.wait(blokada, [&zlecenie] { return zlecenie.gotowe; });
    }

    // For a worker: the next job given, or nullptr once the threads stop.
    Zlecenie* wez()
    {
        std::unique_lock<std::mutex> blokada(zamek);
        jestPraca.wait(blokada, [this] { return stop || !kolejka.empty(); });
        if (stop) {
            return nullptr;
        }
        Zlecenie* const zlecenie = kolejka.front();
        kolejka.pop_front();
        return zlecenie;
    }

    void oddaj(Zlecenie& zlecenie)
    {
        {
            const std::lock_guard<std::mutex> blokada(zamek);
            zlecenie.gotowe = true;
        }
        jestGotowe.notify_all();
    }

private:
    void zatrzymaj()
    {
        {
            const std::lock_guard<std::mutex> blokada(zamek);
            stop = true;
        }
        jestPraca.notify_all();
        for (std::thread& watek : watki) {
            watek.join();
        }
    }

    std::mutex zamek;
    std::condition_variable jestPraca;
    std::condition_variable jestGotowe;
    std::deque<Zlecenie*> kolejka;
    bool stop = false;
    std::vector<std::thread> watki;
};
