#pragma once
#include "state/Holder.hpp"
#include "match/common/Shared.hpp"
