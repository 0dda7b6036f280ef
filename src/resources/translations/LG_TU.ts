<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>未知故障</source>
        <translation>Bilinmeyen arıza</translation>
    </message>
    <message>
        <source>固件文件无法使用，未进行下载：</source>
        <translation>Yazılım dosyası kullanılamıyor, yükleme yapılmadı: </translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>数据线响应超时，请重新下载！</source>
        <translation>Veri kablosu zamanında yanıt vermedi, yüklemeyi tekrarlayın!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>Beyin zamanında yanıt vermedi, yüklemeyi tekrarlayın!</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>İletişim başarısız, cihazı kontrol edin!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Bağlantı kuruldu</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Erişim kontrol ediliyor</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Erişim alınamadı!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>FLASH siliniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Veri yükleniyor...</translation>
    </message>
    <message>
        <source>固件文件数据异常，下载已中止：</source>
        <translation>Yazılım dosyasında hatalı veri, yükleme durduruldu: </translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Yükleme başarılı</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Veri akışı hatası!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Veri aktarım hatası!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>Beyin hata bildiriyor: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Veri yaz</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bayt</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Veri oku</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Oku</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Darbe süresi</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Düzeltme</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>QUNEL AUTOGAS</source>
        <translation>QUNEL AUTOGAS</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Ayar yükle</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Ayar kaydet</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Fabrika ayarı</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>Devir</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Beyin sıc.</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Motor suyu</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Gaz sıc.</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Gaz basıncı</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Akü</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Emül. voltaj</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Gaz düzeltme</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>短期修正</source>
        <translation>Kısa dönem trim</translation>
    </message>
    <message>
        <source>长期修正</source>
        <translation>Uzun dönem trim</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Enjeksiyon süresi [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Silindir sayısı</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 sil.</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 sil.</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 sil.</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 sil.</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 sil.</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 sil.</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 sil.</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Motor tipi</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Yakıt tipi</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Devir sinyal kaynağı</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Devir sinyal tipi</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Zayıf sinyal</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Güçlü sinyal</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Benzin enj. algılama voltajı</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Benzin enj. sürüş voltajı</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Benzin enjeksiyon tipi</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Sıralı</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Sıralı MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Gaz enjeksiyon tipi</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>0.5 sil. önce</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>1 sil. önce</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>1.5 sil. önce</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>2 sil. önce</translation>
    </message>
    <message>
        <source>喷射角度（°CA)</source>
        <translation>Enjeksiyon açısı (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Enjektör emülasyon tipi</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emülasyon tip 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emülasyon tip 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emülasyon tip 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emülasyon tip 4</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Enjeksiyon ön şarj (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Min. benzin darbesi (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Silindir sırası</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Yeniden hesapla</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Start-stop</translation>
    </message>
    <message>
        <source>ECU状态</source>
        <translation>Beyin durumu</translation>
    </message>
    <message>
        <source>修复</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Krank ayarları</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Krank sinyal tipi</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Endüktif 2 kablo</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Hall sinyali 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Hall sinyali 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Endüktif 1 kablo</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Fiziksel diş sayısı</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Toplam diş sayısı</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Avans müdahalesi</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Kullanılmıyor</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>Gaza geçişte</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>Çalıştırmada</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Avans tipi</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Emülasyon genişliği (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Emülasyon adımı</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Artış gecikmesi</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Azalış gecikmesi</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Gaza geçiş</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Geçiş tipi</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>Hızlanmada</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>Yavaşlamada</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>Devir/rpm</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Motor suyu/°C</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Silindir silindir</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Benzin-gaz gecikme/s</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Benzine geçiş</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Min. devir/rpm</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Maks. devir/rpm</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Min. motor suyu/°C</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Min. basınç/bar</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Düşük basınç gecikme/s</translation>
    </message>
    <message>
        <source>转速保护设置</source>
        <translation>Hız koruması</translation>
    </message>
    <message>
        <source>保护车速/kmh</source>
        <translation>Koruma hızı/kmh</translation>
    </message>
    <message>
        <source>解除转速/rpm</source>
        <translation>Bırakma devri/rpm</translation>
    </message>
    <message>
        <source>转油真空/bar</source>
        <translation>Benzine MAP/bar</translation>
    </message>
    <message>
        <source>转气真空/bar</source>
        <translation>Gaza MAP/bar</translation>
    </message>
    <message>
        <source>转气延迟/s</source>
        <translation>Gaza dönüş gecikme/s</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensörler ve aktüatörler </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Sensör emülasyon tipi</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>0-1V lambda</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>0-5V lambda</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>5-0V lambda</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Gaz basınç tipi</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Mutlak</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Bağıl</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Gaz basınç sensörü</translation>
    </message>
    <message>
        <source>4  bar</source>
        <translation>4 bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5 bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6 bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>MAP sensör tipi</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>2.5 bar</source>
        <translation>2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Emüle sinyal</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Motor suyu sensörü</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4.7K</source>
        <translation>4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Gaz sıcaklık sensörü</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Gaz alarm sondası</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Ön sonda</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Arka sonda</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Ön + arka</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Anahtar tipi</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Tip 1</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Tip 2</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Valf erken açma</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Enjektör tipi</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1 Ohm</translation>
    </message>
    <message>
        <source>2 Ohm</source>
        <translation>2 Ohm</translation>
    </message>
    <message>
        <source>3 Ohm</source>
        <translation>3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷嘴驱动类型</source>
        <translation>Enjektör sürüş tipi</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Çok hızlı</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Enjektör ısıtma</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>气温小于-20°C</source>
        <translation>Gaz sıc. &lt; -20°C</translation>
    </message>
    <message>
        <source>气温小于-10°C</source>
        <translation>Gaz sıc. &lt; -10°C</translation>
    </message>
    <message>
        <source>气温小于0°C</source>
        <translation>Gaz sıc. &lt; 0°C</translation>
    </message>
    <message>
        <source>气温小于10°C</source>
        <translation>Gaz sıc. &lt; 10°C</translation>
    </message>
    <message>
        <source>气温小于20°C</source>
        <translation>Gaz sıc. &lt; 20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Min. gaz darbesi (ms)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Maks. gaz darbesi (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Gaz seviye sensörü</translation>
    </message>
    <message>
        <source>默认(5V)</source>
        <translation>Varsayılan (5V)</translation>
    </message>
    <message>
        <source>90欧姆</source>
        <translation>90 ohm</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>Standart dışı</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Standart dışı ters</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Gaz seviyesi:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Düzeltme (%)</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Enjektör ayarları</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Min. rail basıncı (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Maks. rail basıncı (V)</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Lambdayı ayır</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Lambda emülasyonu</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Düşük frekans</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Yüksek frekans</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Katsayı A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Katsayı B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Maks. enjeksiyon darbesi (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Min. enjeksiyon darbesi (ms)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Ek enjeksiyon</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Ek enjeksiyon filtresi</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Ek enjeksiyon düzeltme</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Ek enj. algılama/ms</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Algılama süresi/ms</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Şiddet</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Hızlanma zenginleştirme</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Sıcak gazla çalıştırma</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Dolum algılama</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Zorunlu gazla çalıştırma</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Benzin takviyesi</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Gaz çalışma süresi (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Benzin çalışma süresi (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Servis ayarları</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>20000</source>
        <translation>20000</translation>
    </message>
    <message>
        <source>50000</source>
        <translation>50000</translation>
    </message>
    <message>
        <source>100000</source>
        <translation>100000</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Seri numarası yaz</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Kısa trim B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Uzun trim B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Kısa trim B2</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Uzun trim B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>OBD arıza teşhisi</translation>
    </message>
    <message>
        <source>CAN BUS1</source>
        <translation>CAN BUS1</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Arızaları otom. sil</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Otomatik silme</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Zorunlu silme</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Sürekli zorunlu silme</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Silme komutu tipi</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Tip 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Benzin arızalarını oku</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Veri akışı tipi</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Lambda voltajı</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Lambda akımı</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Devir</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>OBD adaptasyonu</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Devreye alma</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>Açılışta</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>OBD aralığı (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Min. düzeltme (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Maks. düzeltme (%)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>OBD yakıt sistemi teşhisi</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Kod 1 sil: P</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>OBD ek ayarları</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Kod 2 sil: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Arıza kodları</translation>
    </message>
    <message>
        <source>标定进度</source>
        <translation>Kalibrasyon ilerlemesi</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Tüm enjektörler birlikte</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Yüksek devir kalibrasyonu</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Uygun</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Otomatik kalibrasyon</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Genel oran</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Genel ofset (ms)</translation>
    </message>
    <message>
        <source>工作压力</source>
        <translation>Çalışma basıncı</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Varsayılana dön</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Eksen düzenle</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Gaz sistemi teşhisi</translation>
    </message>
    <message>
        <source>启用燃气故障转油</source>
        <translation>Arızada benzine geç</translation>
    </message>
    <message>
        <source>故障锁定</source>
        <translation>Arıza kilidi</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Yeni sütun</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Ayarlar yükleniyor</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>输入格式错误</source>
        <translation>Hatalı giriş biçimi</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Araç</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensörler ve aktüatörler</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Eğriler</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Haritalar</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Teşhis</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Osiloskop</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Darbe oranı</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Darbe düzeltme</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Gaz sıc.</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Motor suyu sıc.</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Benzin/gaz oranı</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Dış düzeltme</translation>
    </message>
    <message>
        <source>轨压修正</source>
        <translation>Rail basınç düzeltme</translation>
    </message>
    <message>
        <source>点火提前角(°CA)</source>
        <translation>Avans (°CA)</translation>
    </message>
    <message>
        <source>剩余脉宽(ms)</source>
        <translation>Kalan darbe (ms)</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Rail emülasyonu</translation>
    </message>
    <message>
        <source>剩余油量修正1(ms)</source>
        <translation>Kalan benzin 1 (ms)</translation>
    </message>
    <message>
        <source>剩余油量修正2(ms)</source>
        <translation>Kalan benzin 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Yük düzeltme B1</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Yük düzeltme B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>İç düzeltme</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Zenginleştirme katsayısı:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Fakirleştirme katsayısı:</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Min. rail basıncı (V)</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Rail emülasyonu</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Rail basıncı</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Kablolu</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Kablosuz</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>Flash&apos;a yaz</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Bağlantı tipi</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>无法保存语言设置，语言没有更改。</source>
        <translation>Dil ayarı kaydedilemedi, dil değiştirilmedi.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Tek bobin</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Çift bobin</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Devir sensörü 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Devir sensörü 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Benzin enjektör sinyali</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Devir sensörü 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Devir sensörü 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Devir sensörü 8</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Krank mili</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Rail basınç sensörü</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Rail sensörü + emülasyon</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Direkt enjeksiyon</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo direkt enjeksiyon</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>OBD</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>标准混喷</source>
        <translation>Karma enjeksiyon</translation>
    </message>
    <message>
        <source>增压混喷</source>
        <translation>Turbo karma enjeksiyon</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Darbe süresi [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Oran [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Darbe süresi [ms]: %1
Oran [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Düzeltme [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Darbe süresi [ms]: %1
Düzeltme [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Gaz basıncı [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Düzeltme [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Gaz basıncı [bar]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Gaz sıc. [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Gaz sıc. [℃]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Motor suyu sıc. [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Motor suyu sıc. [℃]: %1
Düzeltme [%]: %2</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Benzin darbesi</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Gaz darbesi</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Beyin sıc.</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Motor suyu</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Gaz sıc.</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Gaz basıncı</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltaj</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Arıza kodu</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (kayıtlı)</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Motorun rölantide çalıştığından emin olun!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Motor yükünün (MAP) uygun olduğunu kontrol edin!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>Gaz basıncı minimum basıncın altında!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Gaz sistemi arızası!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Motor suyu sıcaklığı 60 °C altında!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Motor devrinin 2500~3000 RPM aralığında olduğundan emin olun!</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Motor devrinin 2500~3000 RPM aralığında sabit olduğundan, motor suyunun 60 °C&apos;ye ulaştığından ve klima, silecek ve farların kapalı olduğundan emin olun!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Motorun rölantide çalıştığından, motor suyunun 60 °C&apos;ye ulaştığından ve klima, silecek ve farların kapalı olduğundan emin olun!</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Rölanti otomatik kalibrasyonu tamamlandı. Şimdi motorun çalışma koşullarına göre eğri ve harita kalibrasyonunu yapın!</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Osiloskop kayıtları (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Ayar dosyaları (*.set)</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Fabrika ayarlarına dönülsün mü?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Fabrika ayarları yükleniyor</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Enjeksiyon tipini değiştirmek için sistem önce benzine geçirilir. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>更改燃料类型将重新加载默认设置，是否确认更改？</source>
        <translation>Yakıt tipini değiştirmek varsayılan ayarları yeniden yükler. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>使用该功能请勿断开发动机燃油泵！</source>
        <translation>Bu işlevi kullanırken benzin pompasını ayırmayın!</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Ek silinecek kodlar</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Silme hızı</translation>
    </message>
    <message>
        <source>无法打开帮助文件夹：
%1</source>
        <translation>Yardım klasörü açılamadı:
%1</translation>
    </message>
    <message>
        <source>连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。</source>
        <translation>Bağlantı kesildi: ayarlar tam olarak yüklenmedi. Bağlantı geri geldiğinde ayarları yeniden yükleyin.</translation>
    </message>
    <message>
        <source>示波器记录没有保存：%1
%2</source>
        <translation>Osiloskop kaydı kaydedilmedi: %1
%2</translation>
    </message>
    <message>
        <source>示波器记录没有加载：%1
%2</source>
        <translation>Osiloskop kaydı yüklenmedi: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有保存：%1
%2</source>
        <translation>Ayarlar kaydedilmedi: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有载入：%1
%2</source>
        <translation>Ayarlar yüklenmedi: %1
%2</translation>
    </message>
    <message>
        <source>参数设定已载入，但有 %1 行格式不对，没有载入：%2</source>
        <translation>Ayarlar yüklendi, hatalı biçimli satırlar (%1) hariç: %2</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Değerleri düzenle</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Mutlak değer</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Doğrusal oran</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ParamSetCodec</name>
    <message>
        <source>Base64 文本在填充符“=”之后还有字符。</source>
        <translation>Base64 metni &quot;=&quot; dolgusundan sonra devam ediyor.</translation>
    </message>
    <message>
        <source>Base64 文本有 %1 个填充符“=”，最多只能有 2 个。</source>
        <translation>Base64 metninde %1 adet &quot;=&quot; dolgu karakteri var; en fazla 2 olabilir.</translation>
    </message>
    <message>
        <source>Base64 文本的长度 %1 不是 4 的倍数（文件可能不完整）。</source>
        <translation>Base64 metninin uzunluğu %1, 4&apos;ün katı değil (dosya kesik olabilir).</translation>
    </message>
    <message>
        <source>最后一行没有行尾（文件可能不完整）。</source>
        <translation>Son satırın satır sonu yok (dosya kesik olabilir).</translation>
    </message>
</context>
<context>
    <name>ParamSetFiles</name>
    <message>
        <source>文件中没有参数设定。</source>
        <translation>Dosyada ayar yok.</translation>
    </message>
    <message>
        <source>文件中没有 %1 的值。</source>
        <translation>Dosyada %1 için değer yok.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数，有 %1 行格式不对。</source>
        <translation>Dosyada yüklenebilecek ayar yok; hatalı biçimli satır sayısı: %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数。</source>
        <translation>Dosyada yüklenebilecek ayar yok.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Veriler yükleniyor</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Fabrika ayarları yükleniyor</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>S19Parser</name>
    <message>
        <source>%1 既不是 .s19 文件，也不是 .fw 文件。</source>
        <translation>%1 bir .s19 ya da .fw dosyası değil.</translation>
    </message>
    <message>
        <source>无法写入工作文件 %1：%2</source>
        <translation>Çalışma dosyası %1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>无法打开固件文件 %1：%2</source>
        <translation>Yazılım dosyası %1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 中没有要写入闪存的数据。</source>
        <translation>%1 yazılacak veri içermiyor.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。</source>
        <translation>%2 içinde 0x%1 adresindeki veri ikinci kez veriliyor; flash bir baytı iki kez alamaz.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据超出应用程序闪存（0x%3 至 0x%4）。</source>
        <translation>%2 içinde 0x%1 adresindeki veri uygulama flash alanının (0x%3 - 0x%4) dışında.</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 S 记录（“%3”）。</source>
        <translation>%2 dosyasının %1. satırı bir S kaydı değil (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>%3 第 %2 行的 %1 记录</source>
        <translation>%3 dosyasının %1 kaydı (satır %2)</translation>
    </message>
    <message>
        <source>%1含有非十六进制字符。</source>
        <translation>%1 onaltılık olmayan karakterler içeriyor.</translation>
    </message>
    <message>
        <source>%1的字节数与其长度字段不符。</source>
        <translation>%1 sayacının belirttiği kadar bayt içermiyor.</translation>
    </message>
    <message>
        <source>%1的长度字段小于其地址和校验和所需的字节数。</source>
        <translation>%1 sayacı adres ve sağlama toplamı için çok küçük.</translation>
    </message>
    <message>
        <source>%1的校验和错误。</source>
        <translation>%1 sağlama toplamı hatalı.</translation>
    </message>
    <message>
        <source>%1位于结束记录之后。</source>
        <translation>%1 sonlandırma kaydından sonra geliyor.</translation>
    </message>
    <message>
        <source>%1计数 %2 条数据记录，但它前面有 %3 条。</source>
        <translation>%1 %2 veri kaydı belirtiyor, ancak öncesinde %3 kayıt var.</translation>
    </message>
    <message>
        <source>无法读取固件文件 %1：%2</source>
        <translation>Yazılım dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾，文件可能不完整。</source>
        <translation>%1 sonlandırma kaydı (S7, S8 veya S9) içermiyor ve bir sayım kaydıyla (S5 veya S6) bitmiyor; kesik olabilir.</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>Geçici dosya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>%2 的第 %1 行在空行之后；空行只能在文件的末尾。</source>
        <translation>%2 dosyasının %1. satırı boş bir satırdan sonra geliyor; boş satırlar yalnızca dosyanın sonunda olabilir.</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 Base64 文本。</source>
        <translation>%2 dosyasının %1. satırı Base64 değil.</translation>
    </message>
    <message>
        <source>无法读回临时文件：%1</source>
        <translation>Geçici dosya geri okunamıyor: %1</translation>
    </message>
    <message>
        <source>%2 中的块头“%1”格式错误。</source>
        <translation>%2 içinde hatalı blok başlığı &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%2 中块“%1”的数据行没有以十六进制给出它的 %3 个字节。</source>
        <translation>%2 içindeki &quot;%1&quot; bloğunun veri satırı %3 baytını onaltılık olarak içermiyor.</translation>
    </message>
    <message>
        <source>分块大小 %1 不是正数。</source>
        <translation>Parça boyutu %1 pozitif değil.</translation>
    </message>
    <message>
        <source>无法读取工作文件 %1：%2</source>
        <translation>Çalışma dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%2 中的块“%1”超过 %3 个字节。</source>
        <translation>%2 içindeki &quot;%1&quot; bloğu %3 bayttan uzun.</translation>
    </message>
</context>
<context>
    <name>ScopeRecordFile</name>
    <message>
        <source>文件中没有“变量名:采样值”形式的记录行。</source>
        <translation>Dosyada ad:örnekler biçiminde kayıt satırı yok.</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Yazılım dosyası</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Yazılım dosyaları (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>请选择程序文件!</source>
        <translation>Lütfen bir yazılım dosyası seçin!</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Yükleme başarılı</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Yazılım yükleniyor, kapatmak yüklemeyi durdurur!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
