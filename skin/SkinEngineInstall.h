#pragma once

// Writes the embedded skin engine library as SkinH_EL.dll into the Windows system directory
// unless a file of that name is already there. Returns 0 on every path.
int installSkinEngine();
// Runs as the installation's last step; there is nothing further to do after it.
void afterSkinEngineInstall();
