/*
 * Takes an archive listing one folder back up and reads it again, rereading even when the path is
 * already empty.
 */
#include "ui/library/hdcontplitli.h"

#include "model/lists/views/hdcontentmod.h"

void hdcontplitli::Goback()
{
    if (!filtfolds.isEmpty())
        filtfolds.removeFirst();
    hdcontentmod::ReadContent(filtfolds);
}
