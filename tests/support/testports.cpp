/*
 * Swaps PortLister's source for a fixed list of one port or none, and back.
 */
#include "testports.h"

#include "portlister.h"

void TestPorts::listOnly(const QString &port)
{
    // The port is captured by value, so the lambda does not depend on the argument's lifetime.
    PortLister::setSource([port] { return QList<SerialPortEntry>{{port, "CP210x USB to UART Bridge"}}; });
}

void TestPorts::listNone()
{
    PortLister::setSource([] { return QList<SerialPortEntry>(); });
}

void TestPorts::restore()
{
    PortLister::setSource({});
}
