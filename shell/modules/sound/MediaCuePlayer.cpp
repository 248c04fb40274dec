// The sound module: cues played through Qt Multimedia.

#include "CuePlayer.h"
#include "SoundMessages.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QObject>
#include <QPluginLoader>
#include <QUrl>

#include <algorithm>

namespace {
// Qt Multimedia ends the program when it finds no back end (none installed, or
// QT_MEDIA_BACKEND names one that is not there), so look for its plug-in first. Only the
// plug-in's metadata is read: loading it here as well would cost some 18 MB.
bool mediaBackendAvailable()
{
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    for (const QString &root : QCoreApplication::libraryPaths()) {
        const QDir folder(root + QStringLiteral("/multimedia"));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QPluginLoader plugin(folder.filePath(name));
            const QJsonArray keys = plugin.metaData()[QStringLiteral("MetaData")]
                                        .toObject()[QStringLiteral("Keys")].toArray();
            const bool fits = wanted.isEmpty()
                              || std::any_of(keys.begin(), keys.end(), [&](const QJsonValue &key) {
                                     return key.toString().compare(wanted, Qt::CaseInsensitive) == 0;
                                 });
            if (!keys.isEmpty() && fits)
                return true;
        }
    }
    return false;
}

class TMediaCuePlayer final : public TCuePlayer {
public:
    TMediaCuePlayer() { FPlayer.setAudioOutput(&FOutput); }

    void play(const QString &path) override
    {
        FPlayer.stop();
        FPlayer.setSource(QUrl::fromLocalFile(path));
        FPlayer.play();
    }

    QString source() const override { return FPlayer.source().toLocalFile(); }

private:
    QAudioOutput FOutput;
    QMediaPlayer FPlayer;
};
} // namespace

class TMediaCuePlayerFactory : public QObject, public TCuePlayerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TCuePlayerFactory_iid)
    Q_INTERFACES(TCuePlayerFactory)

public:
    TMediaCuePlayerFactory() { filterSoundMessages(); }

    std::unique_ptr<TCuePlayer> makePlayer() override
    {
        if (!mediaBackendAvailable())
            return nullptr;
        const TMakingPlayer making;
        return std::make_unique<TMediaCuePlayer>();
    }
};

#include "MediaCuePlayer.moc"
