#pragma once
// Registers the rewards' component types (daily gift, sign-in calendar) and
// the methods scenes bind to them.
void RegisterRewardsTypes();
