// The program as a player starts it, except that the first deals are given on the command line,
// so the tests on the desktop accessibility bus know the hand they hear about:
//   tallyo_dealt <program folder> <24-point draws> <number-sum draws>
// Draws are comma-separated integers, as the games' random sources return them; once a list is
// used up, a fixed-seed generator goes on, so play can continue past the scripted deals.

#include "framePlayPinshu.h"
#include "RegisterGames.h"
#include "uFrame24.h"
#include "CuePlayer.h"
#include "SoundCues.h"
#include "TApplication.h"
#include "uDM.h"
#include "ufrmMain.h"

#include <QStringList>

#include <random>
#include <vector>

namespace {

class TDrawsThenSeeded final : public TRandomSource {
public:
    explicit TDrawsThenSeeded(const QString &draws)
    {
        for (const QString &draw : draws.split(u',', Qt::SkipEmptyParts))
            FDraws.push_back(draw.toInt());
    }

    int uniform(int n) override
    {
        if (FNext < FDraws.size()) {
            const int draw = FDraws[FNext++];
            // Outside the asked range the script, not the game, is wrong.
            if (draw < 0 || draw >= n)
                qFatal("tallyo_dealt: scripted draw %d is outside 0..%d", draw, n - 1);
            return draw;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
    }
    void reseedFromClock() override {}

private:
    std::vector<int> FDraws;
    std::size_t FNext = 0;
    std::mt19937 FEngine{24};
};

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    const QStringList args = TApplication::arguments();
    if (args.size() != 4) {
        qCritical("usage: tallyo_dealt <program folder> <24-point draws> <number-sum draws>");
        return 2;
    }
    setProgramFolder(args[1].toStdString());
    setStoreFolder(args[1].toStdString());
    TSoundCues::setPlayerMaker([] { return loadCuePlayer(QStringLiteral(TALLYO_SOUND_MODULE_DIR)); });
    TDrawsThenSeeded boardDraws(args[2]);
    TDrawsThenSeeded sumDraws(args[3]);
    setBoardRandomSource(&boardDraws);
    setPinshuRandomSource(&sumDraws);

    registerGames();
    TfrmMain window;
    window.show();
    return TApplication::exec();
}
