#include "ui/library/hdcontplitli.h"

#include "ui/lists/hdcontentmod.h"

void hdcontplitli::Goback()
{
    if (!filtfolds.isEmpty())
        filtfolds.removeFirst();
    hdcontentmod::ReadContent(filtfolds);
}
