// SPDX-License-Identifier: GPL-3.0-or-later
// The program the date scan of a start runs in (collection::zScanAhead starts it).
#include "collection/FolderScan.h"
#include "platform/OpenFile.h"

#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 5 || std::strcmp(argv[1], collection::kDateScanArgument) != 0)
        return 2;
    return collection::zServeDateScan(platform::zPathText(argv[2]), platform::zPathText(argv[3]),
                                      QString::fromUtf8(argv[4]));
}
