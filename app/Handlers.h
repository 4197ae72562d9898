#pragma once
// The program's event handlers, bound by name in the window definitions.

void onMainWindowCreated();
void onEnglishEditionClicked();
void onChineseEditionClicked();
void onSaveSettingsClicked();
void onFiveStarClicked();
void onFourStarClicked();
void onSimplifiedHelpClicked();
void onTraditionalHelpClicked();
void onSpecialFeaturesClicked();
void onSpecialButton1Clicked();
