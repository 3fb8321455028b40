/*
 * Keeps every decoding and recording call inert: each returns at once, with 0, false or -1 where
 * it has a result, and only convs::constructor stores anything, the reader's file and channel
 * count.
 */
#include "conv.h"

bool multipleconversionthreads_enabled = false;

int econv::constructor(const char*, int, const void*)
{
    return 0;
}

void econv::continueOpen() {}

int econv::write(int, int)
{
    return 0;
}

void econv::recinit(int, int) {}

int econv::recstore(float**, int, int)
{
    return 0;
}

bool econv::rectofile(bool)
{
    return false;
}

void econv::recStopFinish() {}

void econv::recchecknofirsttrack(int) {}

void convs::constructor(econv* file, int outChannels)
{
    decodedFile = file;
    outputChannels = outChannels;
}

int convThread::serve(int)
{
    return -1;
}

bool conv_serveWaitSlots(SC*)
{
    return false;
}
