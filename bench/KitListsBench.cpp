// Times the kit's list operations at growing sizes: each operation on n
// items, for n doubling up to --max (default 65536, the most items a stored
// list holds; an operation the kit refuses at a size, as it refuses to read
// or write a longer list, shows "refused" there). The growth
// column is the time at the largest n over the time at half of it: about 2
// for an operation that takes linear time, about 4 for quadratic.
// Times are the process's CPU time of the timed step only, the median of
// --runs runs; building the list before it is not counted.

#include "groupbox/KitError.h"
#include "groupbox/TKitBaseController.h"
#include "groupbox/TKitChangeLink.h"
#include "groupbox/TKitFaceController.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitTimerPool.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Prepares a case for n items and hands back the step to time.
using Prepare = std::function<std::function<void()>(int n)>;

// One row of the table: a label that is printed and matched against --only, and a preparer that is
// called afresh for every run at every size, so each timed step starts from newly built state.
struct Case
{
    const char* name;
    Prepare prepare;
};

// Returns the process's CPU time in milliseconds: seconds times 1000 plus nanoseconds over a
// million, so 2 s and 500000 ns give 2000.5. Time spent sleeping or blocked is not counted.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Builds a list of n items, each made by AddItem() with no argument; n of 0 gives an empty list.
// The unique_ptr converts to the shared_ptr the cases capture.
std::unique_ptr<TKitStringList> filledList(int n)
{
    auto list = std::make_unique<TKitStringList>();
    for (int i = 0; i < n; ++i)
        list->AddItem();
    return list;
}

// Four little-endian bytes of a 32-bit count, the prefix storedList puts first: 1 gives 01 00 00
// 00.
QByteArray int32(std::int32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// N items of one flag byte each; with Bad, the last says that a text
// follows and none does.
QByteArray storedList(int n, bool bad)
{
    // The count comes first, then n zero flag bytes: n = 3 gives 03 00 00 00 00 00 00, seven bytes
    // in all.
    QByteArray bytes = int32(n) + QByteArray(n, '\0');
    // Only the final flag changes, so every earlier item reads as in the good list and the failure
    // comes at the very end.
    if (bad)
        bytes[bytes.size() - 1] = '\x08';
    return bytes;
}

// A refusal of the kit reaches the caller.
void readList(TKitCustomContainer& list, QByteArray bytes)
{
    // The buffer wraps this function's own copy of the bytes, so every run reads from position 0
    // and the caller's array is left as it was.
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // false reads without a table, matching storedList's layout of a count and flag bytes only.
    list.ReadItems(stream, false);
}

// A controller with N links attached, owned by the case.
struct Links
{
    // Makes n empty slots, then gives each a new link whose handler counts into heard, and
    // attaches it; n of 0 leaves a controller with no links, which the attach case grows itself.
    explicit Links(int n)
        : links(std::size_t(n))
    {
        for (auto& link : links) {
            link = std::make_unique<TKitChangeLink>();
            // The handler captures this, so a Links object has to stay where it was built; the
            // cases keep it behind a shared_ptr.
            link->OnChange = [this](TKitBaseController*) { ++heard; };
            controller->AttachLink(link.get());
        }
    }

    // Declared before links, so it exists when the constructor body attaches to it, and is
    // destroyed after every link, as members are destroyed in reverse order.
    std::unique_ptr<TKitBaseController> controller = std::make_unique<TKitBaseController>();
    std::vector<std::unique_ptr<TKitChangeLink>> links;
    int heard = 0;
};

// A pool of N entries on a 1 ms timer, owned by the case.
struct Pool
{
    // The handler is set before any entry is added. With the default largest n of 65536 the last i
    // is 65535, so the cast to 16 bits never wraps.
    explicit Pool(int n)
    {
        pool.OnTimer = [this](TKitTimerPool*, std::uint16_t, std::int32_t) { ++ticks; };
        for (int i = 0; i < n; ++i)
            entries.push_back(pool.AddTimer(std::uint16_t(i), 1));
    }

    TKitTimerPool pool{nullptr, 1};
    // The pointers AddTimer handed back, in adding order, so the cases can switch off or remove
    // each entry.
    std::vector<TimerEntry*> entries;
    // Counts OnTimer calls; the tick case waits until it reaches n.
    int ticks = 0;
};

// Each preparer builds its state outside the timed lambda and hands it over in captures; they are
// shared_ptr because std::function needs a copyable callable. The state dies when the step is
// destroyed, after the second clock reading.
const Case cases[] = {
    {"list: add n new items",
     [](int n) {
         // Starts empty, so the step times growing from 0 to n items.
         auto list = std::make_shared<TKitStringList>();
         return [list, n] {
             for (int i = 0; i < n; ++i)
                 list->AddItem();
         };
     }},
    {"list: add its own first item again, n times",
     [](int n) {
         // Each call passes an item the list already holds back to the same list's AddItem, while
         // the list grows from n to 2n items.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list, n] {
             for (int i = 0; i < n; ++i)
                 list->AddItem(list->Item(0));
         };
     }},
    {"list: add its own last item again, n times",
     [](int n) {
         // Index n - 1 stays in range on every pass because the list only grows.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list, n] {
             for (int i = 0; i < n; ++i)
                 list->AddItem(list->Item(n - 1));
         };
     }},
    {"list: delete from the end",
     [](int n) {
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list] {
             while (list->Count() > 0)
                 list->DeleteItem(list->Count() - 1);
         };
     }},
    {"list: delete from the front",
     [](int n) {
         // Always deletes index 0; comparing the growth column with the row above shows what
         // removing at the front adds.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list] {
             while (list->Count() > 0)
                 list->DeleteItem(0);
         };
     }},
    {"list: move the first item to the end, n times",
     [](int n) {
         // The count stays n, so n - 1 is a valid target on every pass.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list, n] {
             for (int i = 0; i < n; ++i)
                 list->MoveItem(0, n - 1);
         };
     }},
    {"list of n: read n items",
     [](int n) {
         // The stored bytes are built here, outside the timing, and copied into the capture.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list, bytes = storedList(n, false)] { readList(*list, bytes); };
     }},
    {"list of n: refuse n items, the last bad",
     [](int n) {
         std::shared_ptr<TKitStringList> list = filledList(n);
         // A count the kit refuses is refused before any item is looked at:
         // then the size is refused, not the bad item.
         readList(*list, storedList(n, false));
         // The step swallows the KitError, so the runner records a time; a refusal thrown by the
         // good read above, in the preparer, marks the size refused instead.
         return [list, bytes = storedList(n, true)] {
             try {
                 readList(*list, bytes);
             } catch (const KitError&) {
                 // The bad item's refusal is what the case times.
             }
         };
     }},
    {"list: write n items with the table",
     [](int n) {
         // Each run writes into a fresh in-memory array, so growing that array is part of the
         // time.
         std::shared_ptr<TKitStringList> list = filledList(n);
         return [list] {
             QByteArray bytes;
             QBuffer stream(&bytes);
             stream.open(QIODevice::WriteOnly);
             list->WriteItems(stream, true);
         };
     }},
    {"list of n: assign n items",
     [](int n) {
         // Both lists start with n items; only Assign is timed.
         std::shared_ptr<TKitStringList> list = filledList(n);
         std::shared_ptr<TKitStringList> source = filledList(n);
         return [list, source] { list->Assign(*source); };
     }},
    {"list: clear n items",
     [](int n) {
         std::shared_ptr<TKitStringList> list = filledList(n);
         // The emptied list is freed when the step is destroyed, outside the timing.
         return [list] { list->ClearItems(); };
     }},
    {"links: attach n",
     [](int n) {
         // Starts with no links; the step creates and attaches n, so making each link is timed
         // too.
         auto links = std::make_shared<Links>(0);
         return [links, n] {
             for (int i = 0; i < n; ++i) {
                 links->links.push_back(std::make_unique<TKitChangeLink>());
                 links->controller->AttachLink(links->links.back().get());
             }
         };
     }},
    {"links: one change heard by n",
     [](int n) {
         auto links = std::make_shared<Links>(n);
         // The step is a single NotifyChange, so the growth column shows how its cost scales with
         // the number of attached links.
         return [links] { links->controller->NotifyChange(); };
     }},
    {"links: free n, first attached first",
     [](int n) {
         auto links = std::make_shared<Links>(n);
         // Links are destroyed in attach order while still attached; reset leaves null slots, and
         // the controller outlives them all.
         return [links] {
             for (auto& link : links->links)
                 link.reset();
         };
     }},
    {"links: free n, last attached first",
     [](int n) {
         auto links = std::make_shared<Links>(n);
         return [links] {
             // pop_back destroys the newest link first, the reverse of the row above.
             while (!links->links.empty())
                 links->links.pop_back();
         };
     }},
    {"links: detach n, last attached first",
     [](int n) {
         auto links = std::make_shared<Links>(n);
         return [links] {
             // DetachLink is called newest first; the links themselves are freed later, with the
             // step's captures.
             for (auto link = links->links.rbegin(); link != links->links.rend(); ++link)
                 links->controller->DetachLink(link->get());
         };
     }},
    {"links: free the controller of n",
     [](int n) {
         auto links = std::make_shared<Links>(n);
         // Only the controller is freed, with all n links still alive and attached; the links go
         // later, with the step.
         return [links] { links->controller.reset(); };
     }},
    {"timer pool: add n entries",
     [](int n) {
         auto pool = std::make_shared<Pool>(0);
         return [pool, n] {
             for (int i = 0; i < n; ++i)
                 pool->entries.push_back(pool->pool.AddTimer(std::uint16_t(i), 1));
         };
     }},
    {"timer pool: one tick of n entries",
     [](int n) {
         // All n entries are added in preparation, so the step only waits in the event loop for n
         // OnTimer calls; as the clock counts CPU time, the idle wait adds little.
         auto pool = std::make_shared<Pool>(n);
         return [pool, n] {
             // WaitForMoreEvents blocks until something arrives, so the loop does not spin while
             // no tick is due.
             while (pool->ticks < n)
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
         };
     }},
    {"timer pool: switch n entries off",
     [](int n) {
         auto pool = std::make_shared<Pool>(n);
         return [pool] {
             for (TimerEntry* entry : pool->entries)
                 entry->SetEnabled(false);
         };
     }},
    {"timer pool: remove n entries, last added first",
     [](int n) {
         auto pool = std::make_shared<Pool>(n);
         return [pool] {
             // Removes entries newest first; the vector keeps the old pointers, but nothing reads
             // them afterwards.
             for (auto entry = pool->entries.rbegin(); entry != pool->entries.rend(); ++entry)
                 pool->pool.RemoveTimer(*entry);
         };
     }},
    {"face controller: remove n clients, first added first",
     [](int n) {
         auto controller = std::make_shared<TKitFaceController>();
         // n default-constructed QObjects in one vector that is never resized, so the addresses
         // given to AddClient stay put while the controller holds them.
         auto clients = std::make_shared<std::vector<QObject>>(std::size_t(n));
         for (QObject& client : *clients)
             controller->AddClient(&client);
         return [controller, clients] {
             for (QObject& client : *clients)
                 controller->RemoveClient(&client);
         };
     }},
};

} // namespace

int main(int argc, char** argv)
{
    // With no platform chosen, Qt runs offscreen and needs no display; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kit list operations at growing sizes"));
    parser.addHelpOption();
    const QCommandLineOption maxOption(QStringLiteral("max"), QStringLiteral("The largest n."), QStringLiteral("n"),
                                       QStringLiteral("65536"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"), QStringLiteral("Sizes timed, halving from the largest."),
                                         QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only the operations whose name holds this text."),
                                        QStringLiteral("text"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each size (median shown)."),
                                        QStringLiteral("n"), QStringLiteral("3"));
    parser.addOption(maxOption);
    parser.addOption(runsOption);
    parser.addOption(stepsOption);
    parser.addOption(onlyOption);
    parser.process(app);
    // A --max below 2 is raised to 2; text that is not a number reads as 0 through toInt and so
    // also becomes 2.
    const int largest = std::max(2, parser.value(maxOption).toInt());
    // At least 2 steps keep a previous size for the growth column.
    const int steps = std::clamp(parser.value(stepsOption).toInt(), 2, 10);
    // Zero or negative --runs becomes 1.
    const int runs = std::max(1, parser.value(runsOption).toInt());

    std::vector<int> sizes;
    // Sizes halve down from the largest, smallest first: 65536 with 3 steps gives 16384, 32768,
    // 65536; 100 gives 25, 50, 100. max(1, ...) keeps n at 1 where the shift would reach 0.
    for (int i = steps - 1; i >= 0; --i)
        sizes.push_back(std::max(1, largest >> i));
    // A 52-wide label column; each size cell is 10 wide, the same as the " %6.1f ms" and " %9s"
    // cells below.
    std::printf("%-52s", "operation");
    for (const int n : sizes)
        std::printf(" %9d", n);
    std::printf("  growth\n");
    const QString only = parser.value(onlyOption);
    for (const Case& c : cases) {
        // An empty --only is contained in every name, so by default all cases run.
        if (!QString::fromUtf8(c.name).contains(only))
            continue;
        std::printf("%-52s", c.name);
        // No time for a size the kit refuses.
        std::optional<double> previous;
        // After the last size these hold the times at the two largest sizes; growth is shown only
        // when both exist.
        std::optional<double> last;
        for (const int n : sizes) {
            std::vector<double> times;
            // A refused run records no time, which puts times.size() behind run; the condition
            // then fails and the remaining runs are skipped.
            for (int run = 0; run < runs && times.size() == std::size_t(run); ++run) {
                try {
                    // The preparer runs outside the timed span; a KitError from it refuses the
                    // size just as one from the step does.
                    std::function<void()> step = c.prepare(n);
                    const double start = cpuMs();
                    step();
                    times.push_back(cpuMs() - start);
                } catch (const KitError&) {
                    // Refused at this size: a result, not a time.
                }
            }
            // Shifted before each size, so after the last one previous holds the second largest.
            previous = last;
            // A size counts only if every run gave a time. The median is the middle element after
            // sorting: times[1] of 3 runs, and of 4 runs times[2], the upper of the two middle
            // values.
            if (times.size() == std::size_t(runs)) {
                std::sort(times.begin(), times.end());
                last = times[times.size() / 2];
                std::printf(" %6.1f ms", *last);
            } else {
                // A refused size clears last, so the growth column shows "-" when either of the
                // two largest sizes was refused.
                last.reset();
                std::printf(" %9s", "refused");
            }
            // Flushing after each cell shows a slow row's progress as it goes.
            std::fflush(stdout);
        }
        // 2.0 ms at 32768 and 8.1 ms at 65536 give 4.1, the quadratic mark; a previous time of 0
        // is skipped so there is no division by it.
        if (previous && last && *previous > 0)
            std::printf("  %5.1f\n", *last / *previous);
        else
            std::printf("  %5s\n", "-");
    }
    return 0;
}
