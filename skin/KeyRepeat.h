#pragma once
// Tells the presses a held key repeats from a new press. Qt marks repeats as auto-repeat, but
// on X11 the first repeat can arrive unmarked (its twin press was not queued yet when the
// release was read): that press then shares the time stamp of the release just before it.
// Events without a time stamp (0, as tests send them) are taken at face value.

#include <QKeyEvent>

class TKeyRepeat {
public:
    void released(const QKeyEvent &release) { FLast = {release.key(), release.timestamp()}; }

    bool isRepeat(const QKeyEvent &press) const
    {
        return press.isAutoRepeat()
               || (press.timestamp() != 0 && FLast.key == press.key()
                   && FLast.time == press.timestamp());
    }

private:
    struct {
        int key = 0;
        quint64 time = 0;
    } FLast;
};
