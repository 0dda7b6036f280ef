#ifndef COMMRESOURCES_H
#define COMMRESOURCES_H

// The resource collection rsc (variable tables, name lists, fault texts, factory sets)
// lives in this static library; without registering it the linker drops it.
class CommResources
{
public:
    // Registers it once; every reader of those resources calls this first.
    static void init();
};

#endif // COMMRESOURCES_H
