#pragma once
// The resource number of the program's icon: the first icon group of the program
// file, which Explorer shows, and the windows' class icon. Read by app.rc too.
#define PROGRAM_ICON 1
