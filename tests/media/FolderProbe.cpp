// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the running program finds as its folders, for PathsTest to run
// from other places.
#include <iostream>

#include "Paths.h"

int main()
{
    std::cout << quorbel::programFolder() << '\n' << quorbel::InitImagePath() << '\n';
}
