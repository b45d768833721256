# The language table: keys the code asks for, then the layout keys of every window (key, Chinese, English).

CODE_KEYS = [
    ("kcwa",
     "爷爷留下了一家小小的饭馆——<color=#ffa623>聚香居</color>。\n桌椅旧了，招牌也褪了色，可街坊们都还记得那股饭菜香。\n"
     "从今天起，由你来掌勺、招呼客人，把它重新经营成远近闻名的大酒楼！",
     "Grandpa left you his tiny restaurant, <color=#ffa623>Lantern Kitchen</color>.\n"
     "The chairs are worn and the sign "
     "has faded, but the neighbours still remember the smell of his cooking.\nFrom today it is yours to run. "
     "Cook, welcome your guests and make it the most famous restaurant in town!"),
    ("gg_sb", "视频暂时无法播放，请稍后再试", "No video is available right now. Please try again later."),
    ("zxjl_sj", "{0}后可领取", "Next reward in {0}"),
    ("day", "第{0}天", "Day {0}"),
    ("ts_gm", "只需${0}，立得{1}！", "Get {1} for just ${0}!"),
    ("lpbgl", "粮票不足", "Not enough meal tickets"),
    ("ybbgl", "硬币不足", "Not enough coins"),
    ("sr_ts", "店名只能使用中文、字母和数字", "The name may only use letters, digits and Chinese characters"),
    ("h", "小时", "h"),
    ("sd_sxsj", "{0}后刷新", "New recipes in {0}"),
    ("qdhq", "通过每日签到获得", "Joins through the daily sign-in"),
    ("yg_sj", "升级", "Upgrade"),
    ("yg_zp", "招聘", "Hire"),
    ("js", "需先拥有", "Requires"),
    ("rw_wc", "所有任务都已完成", "All tasks completed!"),
    ("rw_dc", "任务完成，快去领奖吧！", "Task complete! Collect your reward."),
    ("rubbishTip", "清洁工已经在去打扫的路上了", "A cleaner is already on the way."),
    ("szzq", "成熟时间：{0}", "Grows in {0}"),
    ("jiazhi", "收获价值：{0}硬币", "Harvest worth {0} coins"),
    ("jbbg", "硬币不足，买不起这袋种子", "Not enough coins for these seeds"),
    ("dpdjts", "餐厅达到3级后开放", "Opens at restaurant level 3"),
    ("dpdjts1", "餐厅达到2级后开放后院", "The backyard opens at restaurant level 2"),
]

# Layout keys: "<window>_<what>", with "ui_" for words every window shares. Template authors set these on
# their text elements; README.md lists them too.
LAYOUT_KEYS = [
    # shared
    ("ui_close", "关闭", "Close"), ("ui_confirm", "确定", "OK"), ("ui_cancel", "取消", "Cancel"),
    ("ui_get", "领取", "Collect"), ("ui_double", "双倍领取", "Double It"), ("ui_buy", "购买", "Buy"),
    ("ui_use", "使用", "Use"), ("ui_using", "使用中", "In Use"), ("ui_owned", "已拥有", "Owned"),
    ("ui_locked", "未解锁", "Locked"), ("ui_go", "前往", "Go"), ("ui_upgrade", "升级", "Upgrade"),
    ("ui_free", "免费", "Free"), ("ui_watch_ad", "看视频", "Watch Video"), ("ui_max_level", "已满级", "Max Level"),
    ("ui_coin", "硬币", "Coins"), ("ui_money", "粮票", "Meal Tickets"), ("ui_sold_out", "已售罄", "Sold Out"),
    ("ui_claimed", "已领取", "Claimed"), ("ui_loading", "加载中……", "Loading..."),
    # launch and opening
    ("launch_tip", "正在打开小店的大门……", "Opening the doors..."),
    ("open_skip", "点击屏幕继续", "Tap to continue"),
    # home screen
    ("home_renovation", "装修", "Decorate"), ("home_shop", "菜谱", "Recipes"), ("home_setting", "设置", "Settings"),
    ("home_award", "在线奖励", "Bonus"), ("home_award_get", "可领取", "Collect"), ("home_task", "任务", "Tasks"),
    ("home_level", "店铺等级", "Level"), ("home_staff", "员工", "Staff"), ("home_menu", "菜单", "Menu"),
    ("home_mall", "商城", "Mall"), ("home_signin", "签到", "Sign In"), ("home_thief", "小偷", "Thief"),
    ("home_caishen", "财神", "God of Wealth"), ("home_checker", "检查员", "Inspector"),
    ("home_seed", "种子商人", "Seed Seller"), ("home_chef_busy", "厨师忙碌中", "The chef is busy"),
    # tasks
    ("task_title", "任务", "Task"), ("task_reward", "奖励", "Reward"), ("task_progress", "进度", "Progress"),
    # offline earnings
    ("offline_title", "离线收益", "While You Were Away"),
    ("offline_tip", "你不在的时候，小店也在营业", "Your restaurant kept busy while you were away"),
    ("offline_get", "领取", "Collect"), ("offline_double", "看视频双倍领取", "Watch a Video to Double"),
    # restaurant level
    ("restaurant_title", "店铺等级", "Restaurant Level"), ("restaurant_name", "店名", "Restaurant Name"),
    ("restaurant_name_hint", "点击修改店名", "Tap to rename"), ("restaurant_bonus", "收益加成", "Earnings Bonus"),
    ("restaurant_offline", "离线收益时长", "Offline Earnings"), ("restaurant_next", "升级条件", "Next Level Needs"),
    ("restaurant_facility", "装饰评分", "Facility Score"), ("restaurant_service", "服务评分", "Service Score"),
    ("restaurant_food", "美食评分", "Food Score"), ("restaurant_promote", "去提升", "Improve"),
    ("restaurant_upgrade", "升级店铺", "Level Up"), ("restaurant_max", "已达到最高等级", "Top level reached"),
    # menu and dish
    ("menu_title", "菜单", "Menu"), ("menu_all", "全部", "All"), ("menu_chuan", "川菜", "Sichuan"),
    ("menu_hui", "徽菜", "Anhui"), ("menu_jiangzhe", "江浙菜", "Jiangsu-Zhejiang"), ("menu_drinks", "酒水", "Drinks"),
    ("menu_lu", "鲁菜", "Shandong"), ("menu_minyue", "闽粤菜", "Fujian-Cantonese"), ("menu_xiang", "湘菜", "Hunan"),
    ("menu_staple", "主食", "Staples"), ("menu_cost", "成本", "Cost"), ("menu_sold", "已售", "Sold"),
    ("menu_score", "评分", "Score"), ("menu_price", "售价", "Price"), ("menu_not_owned", "去菜谱商店购买",
                                                                    "Buy it in the recipe shop"),
    ("dish_title", "菜品升级", "Upgrade Dish"), ("dish_cost", "成本", "Cost"), ("dish_sold", "已售", "Sold"),
    ("dish_price", "售价", "Price"), ("dish_score", "评分", "Score"), ("dish_next_price", "升级后售价", "Next Price"),
    ("dish_next_score", "升级后评分", "Next Score"), ("dish_upgrade_cost", "升级费用", "Upgrade Cost"),
    ("dish_upgrade", "升级", "Upgrade"),
    # recipe shop
    ("shop_title", "菜谱商店", "Recipe Shop"), ("shop_refresh", "刷新", "Refresh"),
    ("shop_ad_refresh", "免费刷新", "Free Refresh"), ("shop_owned", "已拥有", "Owned"), ("shop_buy", "购买", "Buy"),
    ("shop_detail", "详情", "Details"), ("shop_sold", "售价", "Price"), ("shop_cost", "成本", "Cost"),
    ("shop_upgrade", "首次升级", "First Upgrade"), ("shop_score", "评分", "Score"), ("shop_cuisine", "菜系", "Cuisine"),
    # staff list, detail and outfits
    ("staff_title", "员工", "Staff"), ("staff_waiter", "服务员", "Waiters"), ("staff_cashier", "收银员", "Cashiers"),
    ("staff_cleaner", "清洁工", "Cleaners"), ("staff_chef", "厨师", "Chefs"), ("staff_washer", "洗碗工", "Washers"),
    ("staff_greeter", "迎宾", "Greeters"), ("staff_god", "财神", "God of Wealth"), ("staff_locked", "未招聘", "Not hired"),
    ("staffinfo_title", "员工详情", "Staff Details"), ("staffinfo_duty", "职责", "Duty"),
    ("staffinfo_bonus", "能力", "Skill"), ("staffinfo_service", "服务评分", "Service Score"),
    ("staffinfo_speed", "速度", "Speed"), ("staffinfo_price", "费用", "Cost"), ("staffinfo_next", "下一级", "Next Level"),
    ("staffinfo_cloth", "换装", "Outfits"), ("staffinfo_not_hired", "未招聘", "Not hired"),
    ("staffinfo_collect", "邀请财神50次后加入", "Joins after you invite the God of Wealth 50 times"),
    ("staffinfo_get", "新员工加入！", "New staff member!"),
    ("cloth_title", "换装", "Outfits"), ("cloth_default", "默认服装", "Uniform"), ("cloth_second", "新服装", "New Outfit"),
    ("cloth_locked", "签到可得", "From the sign-in"),
    # renovation and decoration
    ("renovation_title", "装修", "Decorate"), ("renovation_door", "门口", "Street"), ("renovation_house", "大堂", "Hall"),
    ("renovation_kitchen", "厨房", "Kitchen"), ("decoration_title", "装饰", "Decoration"),
    ("decoration_score", "装饰评分", "Facility Score"), ("decoration_bonus", "功能加成", "Bonus"),
    ("decoration_buy", "购买", "Buy"), ("decoration_ad_buy", "看视频获得", "Watch to Unlock"),
    ("decoration_use", "使用", "Use"), ("decoration_using", "使用中", "In Use"), ("decoration_lock", "未解锁", "Locked"),
    # sign-in
    ("signin_title", "每日签到", "Daily Sign-In"), ("signin_claim", "签到", "Sign In"), ("signin_claimed", "已签到",
                                                                                       "Signed"),
    ("signin_tip", "连续签到七天，好礼送不停", "Sign in seven days for a bigger gift"),
    ("signin_get", "恭喜获得", "You got"),
    # online award
    ("online_title", "在线奖励", "Online Bonus"), ("online_get", "领取", "Collect"),
    ("online_double", "拉一拉，翻倍领取", "Pull to Multiply"), ("online_tip", "在线越久，奖励越多",
                                                                 "Stay longer, earn more"),
    # currency mall and not-enough window
    ("mall_title", "商城", "Mall"), ("mall_discount", "限时折扣", "Limited Offer"), ("mall_daily", "每日限购",
                                                                                 "Daily limit"),
    ("mall_free", "免费领取", "Free Gift"), ("mall_starter", "新手礼包", "Starter Pack"),
    ("adget_title", "货币不足", "Not Enough"), ("adget_ad", "看视频直接完成", "Watch a Video Instead"),
    ("adget_pay", "购买礼包", "Buy Pack"),
    # bill
    ("bill_title", "账单", "Bill"), ("bill_table", "桌号", "Table"), ("bill_people", "人数", "Guests"),
    ("bill_time", "时间", "Time"), ("bill_dish", "菜品", "Dish"), ("bill_num", "数量", "Qty"),
    ("bill_price", "售价", "Price"), ("bill_cost", "成本", "Cost"), ("bill_sold", "营业额", "Sales"),
    ("bill_bonus", "等级加成", "Level Bonus"), ("bill_earn", "收益", "Earnings"),
    # visitors
    ("caishen_title", "财神到", "The God of Wealth Is Here"), ("caishen_tip", "快点他撒钱！", "Tap fast to catch the coins!"),
    ("ticket_title", "罚单", "Fine"), ("ticket_reason", "店内卫生不合格", "The dining hall failed inspection"),
    ("ticket_pay", "缴纳罚款", "Pay the Fine"),
    ("seed_title", "种子商店", "Seed Shop"), ("seed_buy", "购买", "Buy"), ("seed_bought", "已购买", "Bought"),
    ("seed_leave", "商人一分钟后离开", "The seller leaves in a minute"),
    # mini-games
    ("ballon_title", "扎气球", "Balloon Darts"), ("ballon_buy", "购买飞镖", "Buy Darts"),
    ("ballon_darts", "飞镖数量", "Darts"), ("ballon_revive", "看视频再来一次", "Watch a Video for One More Go"),
    ("ballon_end", "结束游戏", "End Game"), ("ballon_result", "领取奖励", "Take Reward"),
    ("ballon_upgrade", "看视频提升一档", "Watch a Video to Go Up a Tier"), ("ballon_score", "得分", "Score"),
    ("maze_title", "迷宫弹珠", "Maze Ball"), ("maze_buy", "购买弹珠", "Buy Balls"), ("maze_balls", "弹珠数量", "Balls"),
    ("maze_revive", "看视频再来一次", "Watch a Video for One More Go"), ("maze_end", "结束游戏", "End Game"),
    ("maze_result", "领取奖励", "Take Reward"), ("maze_upgrade", "看视频提升一档", "Watch a Video to Go Up a Tier"),
    ("maze_success", "成功通关！", "You made it through!"), ("maze_score", "得分", "Score"),
    ("pluck_title", "拔头发", "Hair Plucking"), ("pluck_tip", "顺着方向拔掉厨师的头发", "Pull the hairs the way they point"),
    ("pluck_success", "厨师精神百倍！", "The chef is back on form!"),
    # tutorial
    ("guide_skip", "跳过", "Skip"),
    # settings and small dialogs
    ("setting_title", "设置", "Settings"), ("setting_music", "音乐", "Music"), ("setting_sound", "音效", "Sound"),
    ("setting_vibrate", "震动", "Vibration"), ("setting_language", "语言", "Language"),
    ("setting_language_now", "中文", "English"),
    ("setting_language_confirm", "切换语言后游戏将关闭，下次启动生效。确定切换吗？",
     "The game will close to switch the language. It takes effect next time. Switch now?"),
    ("tip_title", "温馨提示", "Notice"),
    ("tip_text", "根据相关规定，进入游戏需要进行实名认证。", "By law, players must verify their identity before playing."),
    ("cert_title", "实名认证", "Identity Check"), ("cert_name", "姓名", "Name"), ("cert_id", "身份证号", "ID Number"),
    ("cert_name_hint", "请输入真实姓名", "Enter your real name"), ("cert_id_hint", "请输入身份证号",
                                                                   "Enter your ID number"),
    ("cert_submit", "提交", "Submit"),
    ("agree_title", "用户协议与隐私政策", "Terms and Privacy"),
    ("agree_text", "欢迎来到小店！请阅读并同意用户协议与隐私政策后开始游戏。",
     "Welcome! Please read and accept the terms of use and the privacy policy to start playing."),
    ("agree_agree", "同意", "Accept"), ("agree_disagree", "不同意", "Decline"),
]
