/*
 * Cuts and restores the simulator's line by one of two means, fixed at construction.
 */
#include "linkcut.h"

#include "ecusimulator.h"

LinkCut::LinkCut(EcuSimulator *sim, bool unplug)
    : m_sim(sim)
    , m_unplug(unplug)
{
}

LinkCut::~LinkCut()
{
    bringBack();
}

void LinkCut::cut()
{
    m_cut = true;
    if (m_unplug)
        m_sim->unplug();
    else
        m_sim->setSilent(true);
}

bool LinkCut::bringBack()
{
    if (!m_cut)
        return true;
    // Cleared before the replug, so the destructor does not repeat a failed one.
    m_cut = false;
    if (m_unplug)
        return m_sim->replug();
    m_sim->setSilent(false);
    return true;
}
