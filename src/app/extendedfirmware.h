#ifndef EXTENDEDFIRMWARE_H
#define EXTENDEDFIRMWARE_H

// Whether an ECU's firmware is of the extended kind: it keeps stored gas faults,
// has the crank-delay settings and clears two chosen petrol fault codes itself.
class ExtendedFirmware
{
public:
    // generation: HardwareVer / 100, whole; software: SoftwareVer.
    static bool holds(int generation, int software);
};

#endif // EXTENDEDFIRMWARE_H
