#ifndef LINKCUT_H
#define LINKCUT_H

class EcuSimulator;

// The link cut as a row asks, the adapter pulled or the ECU fallen silent, and brought back.
// It is brought back at the latest when this ends, so a row that fails halfway still leaves
// the line to the next one.
class LinkCut
{
public:
    // unplug: the adapter is pulled; else the ECU falls silent.
    LinkCut(EcuSimulator *sim, bool unplug);
    ~LinkCut();
    LinkCut(const LinkCut &) = delete;
    LinkCut &operator=(const LinkCut &) = delete;

    void cut();
    // False when the adapter does not plug in again. Nothing to do while the link is not cut.
    bool bringBack();

private:
    EcuSimulator *m_sim;
    bool m_unplug;
    bool m_cut = false;
};

#endif // LINKCUT_H
