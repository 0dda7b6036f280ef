/*
 * Tells extended firmware by generation: 1, 2 and 4 with any software, 3 from 350, 6 from 387.
 */
#include "extendedfirmware.h"

bool ExtendedFirmware::holds(int generation, int software)
{
    return generation == 1 || generation == 2 || generation == 4 || (generation == 6 && software > 386)
        || (generation == 3 && software >= 350);
}
